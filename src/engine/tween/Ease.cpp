#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

/// A ball dropped at time 0: it lands at time 1 and makes three ever lower bounces until 2.75.
float Bouncing(float time) {
    const auto arc = [time](float peakTime, float peak) { return (time - peakTime) * (time - peakTime) + peak; };
    if (time < 1.f)
        return arc(0.f, 0.f);
    if (time < 2.f)
        return arc(1.5f, 0.75f);
    return time < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EasedIn(Family family, float t, float overshoot = BackOvershoot, float period = ElasticPeriod) {
    switch (family) {
    case Family::Sine: return 1.f - std::cos(t * Pi / 2.f);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10.f * (t - 1.f));
    case Family::Circ: return 1.f - std::sqrt(1.f - t * t);
    case Family::Elastic: return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * Pi / period);
    case Family::Back: return t * t * ((overshoot + 1.f) * t - overshoot);
    case Family::Bounce: return 1.f - Bouncing((1.f - t) * 2.75f);
    }
    return t;
}

/// Each half is squeezed to half the size, so its swing is widened to look like the one-sided form's.
float EasedHalf(Family family, float t) {
    return EasedIn(family, 2.f * t, BackOvershoot * 1.525f, ElasticPeriod * 1.5f) / 2.f;
}

} // namespace

float Eased(Ease ease, float t) {
    if (ease == Ease::Linear || t <= 0.f || t >= 1.f)
        return Clamp01(t);
    const auto family = Family((int(ease) - 1) / 3);
    const auto side = Side((int(ease) - 1) % 3);
    if (side == Side::InOut)
        return t < 0.5f ? EasedHalf(family, t) : 1.f - EasedHalf(family, 1.f - t);
    return side == Side::In ? EasedIn(family, t) : 1.f - EasedIn(family, 1.f - t);
}

} // namespace Engine
