/*
 * Samples a turn by finding the first key after the time and blending from the key before it.
 */
#include "engine/animation/RotationCurve.h"

namespace Engine {

Quat RotationCurve::Evaluate(float time) const {
    if (IsEmpty())
        return NoRotation;
    const float start = _keys.front().Time;
    // Wrapping counts from the first key: with looping keys at 1 and 3, time 4 becomes 2.
    time = start + Wrapped(_wrap, time - start, _keys.back().Time - start);
    for (std::size_t right = 1; right < _keys.size(); ++right) {
        const Key &from = _keys[right - 1], &to = _keys[right];
        if (time < to.Time)
            return glm::normalize(glm::slerp(from.Value, to.Value, InverseLerp(from.Time, to.Time, time)));
    }
    return _keys.back().Value;
}

} // namespace Engine
