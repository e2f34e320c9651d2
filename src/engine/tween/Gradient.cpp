/*
 * Blends the two keys around a time, found as the first key later than it, and holds the end
 * colours outside the keys.
 */
#include "engine/tween/Gradient.h"

#include "engine/core/Math.h"

namespace Engine {

Color Gradient::Evaluate(float time) const {
    for (std::size_t right = 1; right < _keys.size(); ++right)
        if (const Key& from = _keys[right - 1], &to = _keys[right]; time < to.Time)
            return time < from.Time ? from.Value : Lerp(from.Value, to.Value, InverseLerp(from.Time, to.Time, time));
    return IsEmpty() ? Colors::White : _keys.back().Value;
}

} // namespace Engine
