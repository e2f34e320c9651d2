/*
 * Evaluates a value over time from sorted keys. `Evaluate` first brings the time into the range of
 * the keys with `Wrapped`, then finds the two keys around it and blends them in `Between`,
 * straight or rounded. The search relies on the keys being in order, which `Fields` checks but the
 * constructors do not.
 */
#include "engine/tween/Curve.h"

#include "engine/core/Record.h"

namespace Engine {

float Wrapped(Wrap wrap, float time, float length) {
    // A length of zero must not reach the division below.
    if (wrap == Wrap::Clamp || length <= 0.f)
        return std::clamp(time, 0.f, std::max(length, 0.f));
    const float period = wrap == Wrap::Loop ? length : 2.f * length;
    // `floor` also handles negative times: looping over 2, -0.5 becomes 1.5. For ping-pong over 2,
    // a time of 3 is past the turn and comes back as 1.
    const float phase = std::clamp(time - std::floor(time / period) * period, 0.f, period);
    return phase > length ? period - phase : phase;
}

Curve Curve::Smooth(std::vector<Key> keys, Wrap wrap) {
    Curve curve;
    curve._keys = std::move(keys);
    curve._wrap = wrap;
    curve._isSmooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (IsEmpty())
        return 0.f;
    const float start = _keys.front().Time;
    time = start + Wrapped(_wrap, time - start, EndTime() - start);
    // The strict comparison means that `Between` never gets two keys of equal time; at such a step
    // the later key wins.
    for (std::size_t right = 1; right < _keys.size(); ++right)
        if (time < _keys[right].Time)
            return Between(right - 1, time);
    return _keys.back().Value;
}

float Curve::Between(std::size_t left, float time) const {
    const Key &from = _keys[left], &to = _keys[left + 1];
    const float t = InverseLerp(from.Time, to.Time, time);
    if (!_isSmooth)
        return Lerp(from.Value, to.Value, t);
    // Together with the smoothstep below this is a cubic Hermite curve; level slopes leave the
    // smoothstep alone.
    const float bend = (to.Time - from.Time) * t * (1.f - t) * (SlopeAt(left) * (1.f - t) - SlopeAt(left + 1) * t);
    return Lerp(from.Value, to.Value, t * t * (3.f - 2.f * t)) + bend;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size())
        return 0.f;
    const Key &before = _keys[index - 1], &key = _keys[index], &after = _keys[index + 1];
    const float rise = key.Value - before.Value, nextRise = after.Value - key.Value;
    // A peak, a dip or a flat stretch is level, which also keeps zero out of the divisors below.
    if (rise * nextRise <= 0.f)
        return 0.f;
    // The harmonic mean of the two slopes is what keeps the curve between its keys.
    return 2.f / ((key.Time - before.Time) / rise + (after.Time - key.Time) / nextRise);
}

void Curve::Key::Fields(Record& record) {
    record("Time", Time)("Value", Value);
}

void Curve::Fields(Record& record) {
    record("Keys", _keys)("Smooth", _isSmooth)("Wrap", _wrap);
    record.Check(std::ranges::is_sorted(_keys, {}, &Key::Time), "the keys are not in order of time");
}

} // namespace Engine
