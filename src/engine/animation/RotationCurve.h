#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Curve.h"

namespace Engine {

/// A turn over time, through keys in order of time, the short way from each key to the next:
/// `RotationCurve{{0.f, NoRotation}, {0.5f, Euler({0.f, 90.f, 0.f})}}`.
class RotationCurve {
public:
    struct Key {
        float Time = 0.f;
        Quat Value = NoRotation;
    };

    RotationCurve() = default;
    RotationCurve(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp) : _keys(keys), _wrap(wrap) {}

    /// No turn for a curve without keys.
    Quat Evaluate(float time) const;
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
    Wrap _wrap = Wrap::Clamp;
};

} // namespace Engine
