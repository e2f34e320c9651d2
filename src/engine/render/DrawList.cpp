#include "engine/render/DrawList.h"

#include "engine/core/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

#include <bit>

namespace Engine {
namespace {

/// A number that grows with the order and, within an order, with nearness.
std::uint64_t SortKey(int order, float depth) {
    constexpr std::uint32_t SignBit = 1u << 31;
    const auto bits = std::bit_cast<std::uint32_t>(0.f - depth);
    const std::uint32_t nearness = bits & SignBit ? ~bits : bits | SignBit;
    return std::uint64_t(std::uint32_t(order) ^ SignBit) << 32 | nearness;
}

} // namespace

Rect BoxAround(const std::array<Corner, 4>& corners) {
    const auto& [a, b, c, d] = corners;
    return {glm::min(glm::min(a.Position, b.Position), glm::min(c.Position, d.Position)),
            glm::max(glm::max(a.Position, b.Position), glm::max(c.Position, d.Position))};
}

void DrawList::Reset(Vec2i screenSize, Color background) {
    ScreenSize = screenSize;
    Viewport = {Vec2(0.f), screenSize};
    Background = background;
    Quads.clear();
    WorldQuadCount = 0;
}

void DrawList::Build() {
    const Camera* camera = Camera::Main();
    Reset(Host::Current().ScreenSize(), camera ? camera->Background : Colors::Black);
    Gather(camera);
    if (camera) {
        Viewport = camera->PixelRect();
        Paint(_world, camera->WorldToScreenMatrix(), Viewport);
        WorldQuadCount = Quads.size();
    }
    Paint(_overlay, Mat4(1.f), {Vec2(0.f), ScreenSize});
}

void DrawList::Gather(const Camera* camera) {
    const Vec3 away = camera ? camera->Object().Rotation() * Forward : Forward;
    _world.clear();
    _overlay.clear();
    for (Drawable* drawable : Drawable::All()) {
        const DrawStage stage = drawable->Stage();
        if (stage == DrawStage::InCanvas)
            continue;
        const bool isInWorld = stage == DrawStage::World;
        const float depth = isInWorld ? glm::dot(away, drawable->Object().Position()) : 0.f;
        (isInWorld ? _world : _overlay)
            .push_back({SortKey(drawable->SortingOrder, depth), drawable->CreationIndex(), drawable});
    }
}

void DrawList::Paint(std::vector<Entry>& entries, const Mat4& worldToScreen, const Rect& area) {
    std::sort(entries.begin(), entries.end(), [](const Entry& left, const Entry& right) {
        return left.OrderAndDepth != right.OrderAndDepth ? left.OrderAndDepth < right.OrderAndDepth
                                                         : left.CreationIndex < right.CreationIndex;
    });
    Painter painter(*this, worldToScreen, area);
    for (const Entry& entry : entries)
        Guarded([&] { entry.Subject->Paint(painter); });
}

} // namespace Engine
