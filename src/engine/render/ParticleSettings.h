#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Gradient.h"

#include <optional>
#include <vector>

namespace Engine {

/// A value that each particle draws anew: `{2, 5}`, or a constant.
struct Between {
    Between(float value = 0.f) : Min(value), Max(value) {}
    Between(float min, float max) : Min(min), Max(max) {}

    float Min;
    float Max;
};

/// What a particle system emits. Lengths are in the units of its object (world or canvas units), times in seconds and
/// angles in degrees, anticlockwise from the object's +x.
struct ParticleSettings {
    Sprite sprite = Sprite::SoftDot();
    int sortingOrder = 0;

    /// Particles at the beginning of each cycle.
    int burst = 0;
    /// Particles a second.
    float rate = 0.f;
    float delay = 0.f;
    /// Of one cycle.
    float duration = 1.f;
    bool loop = false;

    /// Particles are born up to this far out along their direction.
    float radius = 0.f;
    /// Particles are born anywhere in a box of this size.
    Vec2 box{0.f};
    float direction = 90.f;
    /// The whole opening of the cone around `direction`.
    float spread = 360.f;

    Between lifetime = 0.5f;
    Between speed = 0.f;
    /// The sprite's width.
    Between size = 1.f;
    Between angle = 0.f;
    Between spin = 0.f;
    /// Turns the sprite's +x along its flight.
    bool faceVelocity = false;
    /// Downwards.
    float gravity = 0.f;
    /// The share of speed lost in a second, as a rate: 3 slows a burst to a stop in about a second.
    float drag = 0.f;

    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;
    std::optional<Gradient> colorOverLife;
    std::optional<Curve> sizeOverLife;
    /// The last share of its life, over which a particle fades away.
    float fadeOut = 0.3f;
    bool additive = false;

    /// Particles stay behind when the object moves.
    bool worldSpace = false;
    /// Each particle turns its face to the camera wherever it is, as a small card in a world with depth.
    bool billboard = false;
    /// Whenever the object is shown.
    bool playOnWake = true;
    /// Destroys the object once this system and those below it have played.
    bool removeWhenDone = false;
    /// Goes on at time scale 0.
    bool realTime = false;
    int maxParticles = 500;
};

} // namespace Engine
