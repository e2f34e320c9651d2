#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "games/road_duel/Namespaces.h"

#include <span>
#include <vector>

namespace Engine {
class Camera;
}

namespace RQ {

/// Tilts and widens the match camera so that the whole board, with both heroes standing on it, fits between the
/// screen pieces that cover it from above and below, on every shape of window. The camera's place stays the match's.
class RQBoardFraming : public Component {
public:
    /// A standing hero's height over the ground, with room for its raised weapon.
    static constexpr float HeroHeight = 5.6f;
    /// What stands on a slot at most: a tower with its turret.
    static constexpr float TowerHeight = 4.f;
    /// How far a hero reaches from where it stands, on the ground.
    static constexpr float HeroReach = 1.8f;

    Ref<Camera> _camera;
    /// What covers the bottom of the screen, such as the tower bar: the board stays above the highest of them.
    std::vector<Ref<RectTransform>> _coversBelow;
    /// What covers the top of the screen: the board stays below the lowest of them.
    std::vector<Ref<RectTransform>> _coversAbove;
    /// Pixels kept free between the board and the covers or the window's sides.
    float Margin = 8.f;

    /// Fits the camera to the points now, whatever it did before.
    void Fit();

    /// The pitch in degrees below the horizon and the vertical field of view in degrees with which a camera at
    /// `eye` shows every point between the heights `bottom` and `top` of its view (from -1 to 1) and within
    /// `side` (at most 1) of its centre across. Both bounds are met where they can be; when the width does not
    /// allow it the points are centred between the heights instead.
    struct View {
        float Pitch;
        float FieldOfView;
    };
    static View FitView(Vec3 eye, std::span<const Vec3> points, float aspect, float bottom, float top, float side);

protected:
    void OnLateFrame() override;

private:
    std::vector<Vec3> BoardPoints() const;
    /// The screen's free band in pixels, from below to above.
    Vec2 FreeBand(const Rect& screen) const;

    Vec2 _fittedScreen{0.f};
    Vec3 _fittedEye{0.f};
    Vec2 _fittedBand{0.f};
};

} // namespace RQ
