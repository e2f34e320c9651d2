/*
 * Turns the running scenes into one flat frame. Build adds a view for each camera, lowest depth
 * first, by gathering the drawables it shows, sorting them by key and letting them paint into the
 * shared lists; the overlay follows in the same way. Views store only where their quads and meshes
 * end, so they must be added in order, each after its painting is done.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

#include <bit>

namespace Engine {
namespace {

/// About 3.5 pixels at a height of 960, as the ink around the drawings is.
constexpr float OutlineShareOfHeight = 3.5f / 960.f;
// Takes over on screens lower than about 411 pixels, where the share of the height would give
// less.
constexpr float ThinnestOutline = 1.5f;

/// A number that grows with the order and, within an order, with nearness.
std::uint64_t SortKey(int order, float depth) {
    constexpr std::uint32_t SignBit = 1u << 31;
    // Subtracting from 0 instead of negating turns both zeros into +0, so they share one key.
    const auto bits = std::bit_cast<std::uint32_t>(0.f - depth);
    // Makes float bits sort as unsigned numbers: negatives are inverted, the others moved above
    // them. Depth 5 gives 0x3F5FFFFF and depth 2 gives 0x3FFFFFFF, so the nearer one sorts later
    // and is painted on top.
    const std::uint32_t nearness = bits & SignBit ? ~bits : bits | SignBit;
    // Flipping the sign bit puts negative orders below positive ones: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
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
    Background = background;
    Views.clear();
    Quads.clear();
    Meshes.clear();
}

std::span<const Quad> DrawList::QuadsOf(std::size_t view) const {
    const std::size_t begin = view == 0 ? 0 : Views[view - 1].QuadEnd;
    return std::span(Quads).subspan(begin, Views[view].QuadEnd - begin);
}

std::span<const MeshDraw> DrawList::MeshesOf(std::size_t view) const {
    const std::size_t begin = view == 0 ? 0 : Views[view - 1].MeshEnd;
    return std::span(Meshes).subspan(begin, Views[view].MeshEnd - begin);
}

void DrawList::Build() {
    Reset(Host::Current().ScreenSize(), Colors::Black);
    Light = DirectionalLight::Current();
    for (const Camera* camera : Camera::AllByDepth())
        AddView(*camera);
    // The overlay is painted after the last view is closed, so its quads lie beyond
    // WorldQuadCount.
    GatherOverlay();
    Painter painter(*this, Mat4(1.f), {Vec2(0.f), ScreenSize});
    Paint(_overlay, painter);
}

void DrawList::AddView(const Camera& camera) {
    Gather(camera);
    const Rect area = camera.PixelRect();
    Painter painter(*this, camera);
    Paint(_world, painter);
    // Compares with the end of the view before, so it has to come after Paint and before the new
    // view is added.
    const bool hasMeshes = Meshes.size() > (Views.empty() ? 0 : Views.back().MeshEnd);
    Views.push_back({area, camera.Background, camera.ClearsBackground, camera.WorldToClipMatrix(),
                     camera.Object().Position() + camera.Offset,
                     std::max(ThinnestOutline, OutlineShareOfHeight * float(ScreenSize.y)), Quads.size(), Meshes.size(),
                     hasMeshes});
}

void DrawList::Gather(const Camera& camera) {
    // Depth is measured from the world's origin, not from the camera. That shifts all depths of
    // one view alike and leaves their order as it is.
    const Vec3 away = camera.Object().Rotation() * Forward;
    _world.clear();
    for (Drawable* drawable : Drawable::All())
        if (drawable->Stage() == DrawStage::World && camera.Shows(drawable->Object().Layer()))
            _world.push_back({SortKey(drawable->SortingOrder, glm::dot(away, drawable->Object().Position())),
                              drawable->CreationIndex(), drawable});
}

void DrawList::GatherOverlay() {
    _overlay.clear();
    for (Drawable* drawable : Drawable::All())
        if (drawable->Stage() == DrawStage::Overlay)
            _overlay.push_back({SortKey(drawable->SortingOrder, 0.f), drawable->CreationIndex(), drawable});
}

void DrawList::Paint(std::vector<Entry>& entries, Painter& painter) {
    // std::sort may swap equals, so the creation index settles ties; without it, overlapping
    // drawables of equal key could change places between frames.
    std::sort(entries.begin(), entries.end(), [](const Entry& left, const Entry& right) {
        return left.OrderAndDepth != right.OrderAndDepth ? left.OrderAndDepth < right.OrderAndDepth
                                                         : left.CreationIndex < right.CreationIndex;
    });
    for (const Entry& entry : entries)
        Guarded([&] { entry.Subject->Paint(painter); });
}

} // namespace Engine
