#include "games/road_duel/match/RQBoardFraming.h"

#include "engine/render/Camera.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"

#include <algorithm>
#include <cmath>

namespace RQ {
namespace {

constexpr float MinPitch = glm::radians(15.f);
constexpr float MaxPitch = glm::radians(115.f);
constexpr int Halvings = 40;

/// Where the points lie in the view of a camera pitched down by `pitch`: the heights over the distance ahead at
/// the lowest and the highest, and the farthest across. Null when a point is not ahead.
struct Spread {
    float Lowest = 0.f;
    float Highest = 0.f;
    float Across = 0.f;
    bool Ahead = true;
};

Spread SpreadAt(Vec3 eye, std::span<const Vec3> points, float pitch) {
    const float sine = std::sin(pitch), cosine = std::cos(pitch);
    Spread spread{.Lowest = INFINITY, .Highest = -INFINITY};
    for (const Vec3 point : points) {
        const Vec3 d = point - eye;
        const float ahead = d.z * cosine - d.y * sine;
        if (ahead <= 0.01f)
            return {.Ahead = false};
        const float up = (d.y * cosine + d.z * sine) / ahead;
        spread.Lowest = std::min(spread.Lowest, up);
        spread.Highest = std::max(spread.Highest, up);
        spread.Across = std::max(spread.Across, std::abs(d.x) / ahead);
    }
    return spread;
}

/// The pitch at which `tooLow` turns from true to false, by halving; it is false at the top of the range.
template <class Predicate>
float PitchWhere(Predicate tooLow) {
    float low = MinPitch, high = MaxPitch;
    for (int i = 0; i < Halvings; ++i) {
        const float middle = (low + high) / 2.f;
        (tooLow(middle) ? low : high) = middle;
    }
    return (low + high) / 2.f;
}

} // namespace

RQBoardFraming::View RQBoardFraming::FitView(Vec3 eye, std::span<const Vec3> points, float aspect, float bottom,
                                             float top, float side) {
    // Looking lower moves every point up the view. Pitch until the lowest and the highest share the band as its
    // bounds do; the field then follows from either.
    const float pitch = PitchWhere([&](float at) {
        const Spread spread = SpreadAt(eye, points, at);
        return !spread.Ahead || bottom * spread.Highest - top * spread.Lowest > 0.f;
    });
    Spread spread = SpreadAt(eye, points, pitch);
    float tangent = spread.Highest / top;
    View view{pitch, 0.f};
    // Too narrow a window: widen until the board fits across, and centre it between the bounds. Each turn changes
    // how wide the board looks a little; a few turns settle it.
    if (spread.Across / (aspect * side) > tangent)
        for (int i = 0; i < 6; ++i) {
            tangent = spread.Across / (aspect * side);
            view.Pitch = PitchWhere([&](float at) {
                const Spread s = SpreadAt(eye, points, at);
                return !s.Ahead || (s.Lowest + s.Highest) / 2.f < tangent * (bottom + top) / 2.f;
            });
            spread = SpreadAt(eye, points, view.Pitch);
        }
    view.Pitch = glm::degrees(view.Pitch);
    view.FieldOfView = glm::degrees(2.f * std::atan(tangent));
    return view;
}

std::vector<Vec3> RQBoardFraming::BoardPoints() const {
    std::vector<Vec3> points;
    const RQGameManager* match = RQGameManager::Instance.Get();
    if (!match || !match->CurrentGrid)
        return points;
    const RQGrid& grid = *match->CurrentGrid;
    const Vec3 size = Vec3(float(grid.Data.GridSizeX), 1.f, float(grid.Data.GridSizeZ)) * RQGrid::CellSize;
    const auto addBox = [&points](Vec3 from, Vec3 to) {
        for (int corner = 0; corner < 8; ++corner)
            points.push_back({corner & 1 ? to.x : from.x, corner & 2 ? to.y : from.y, corner & 4 ? to.z : from.z});
    };
    const Vec3 origin = grid.Object().Position();
    addBox(origin, origin + Vec3(size.x, TowerHeight, size.z));
    if (match->HeroManager)
        for (const Ref<RQHero>& hero : {match->HeroManager->PlayerHero, match->HeroManager->EnemyHero})
            if (hero) {
                const Vec3 at = hero->Object().Position();
                addBox(at - Vec3(HeroReach, 0.f, HeroReach), at + Vec3(HeroReach, HeroHeight, HeroReach));
            }
    return points;
}

Vec2 RQBoardFraming::FreeBand(const Rect& screen) const {
    Vec2 band{screen.Min.y, screen.Max.y};
    for (const Ref<RectTransform>& cover : _coversBelow)
        if (cover && cover->IsActive())
            band.x = std::max(band.x, cover->WorldRect().Max.y);
    for (const Ref<RectTransform>& cover : _coversAbove)
        if (cover && cover->IsActive())
            band.y = std::min(band.y, cover->WorldRect().Min.y);
    return band + Vec2(Margin, -Margin);
}

void RQBoardFraming::Fit() {
    _fittedScreen = {};
    OnLateFrame();
}

void RQBoardFraming::OnLateFrame() {
    if (!_camera)
        return;
    const Rect screen = _camera->PixelRect();
    const Vec3 eye = _camera->Object().Position();
    const Vec2 band = FreeBand(screen);
    if (screen.Size() == _fittedScreen && eye == _fittedEye && band == _fittedBand)
        return;
    const std::vector<Vec3> points = BoardPoints();
    if (points.empty() || screen.IsEmpty() || band.y <= band.x)
        return;
    const auto height = [&screen](float pixel) { return 2.f * (pixel - screen.Min.y) / screen.Size().y - 1.f; };
    const float aspect = screen.Size().x / screen.Size().y;
    const float side = 1.f - 2.f * Margin / screen.Size().x;
    const View view = FitView(eye, points, aspect, height(band.x), height(band.y), side);
    _camera->Object().SetRotation(Euler({view.Pitch, 0.f, 0.f}));
    _camera->FieldOfView = view.FieldOfView;
    _fittedScreen = screen.Size();
    _fittedEye = eye;
    _fittedBand = band;
}

} // namespace RQ
