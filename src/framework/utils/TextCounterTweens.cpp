/*
 * Animates up to three integers on a label with a single tween over a vector. The shorter
 * overloads wrap their formatter and let the unused counters run from 0 to 0, so all of them end
 * in the version with three counters.
 */
#include "framework/utils/TextCounterTweens.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"

namespace Drune {
namespace {

/// A float cannot hold every large integer, yet the count has to end on its target.
int Shown(float value, int target) {
    // As a float 16777217 becomes 16777216, so rounding the last value would miss that target by
    // one; the comparison returns the exact integer instead.
    return value == float(target) ? target : RoundToInt(value);
}

} // namespace

Tween TextCounterTweens::TweenCounter(Ref<Label> text, int fromValue, int toValue, float duration, Ease ease) {
    return TweenCounter(
        text, fromValue, toValue, [](int value) { return std::to_string(value); }, duration, ease);
}

Tween TextCounterTweens::TweenCounter(Ref<Label> text, int fromValue, int toValue,
                                      std::function<std::string(int)> formatter, float duration, Ease ease) {
    const auto first = [formatter = std::move(formatter)](int a, int) { return formatter(a); };
    return TweenCounters(text, fromValue, toValue, 0, 0, first, duration, ease);
}

Tween TextCounterTweens::TweenCounters(Ref<Label> text, int fromA, int toA, int fromB, int toB,
                                       std::function<std::string(int, int)> formatter, float duration, Ease ease) {
    const auto firstTwo = [formatter = std::move(formatter)](int a, int b, int) { return formatter(a, b); };
    return TweenCounters(text, fromA, toA, fromB, toB, 0, 0, firstTwo, duration, ease);
}

Tween TextCounterTweens::TweenCounters(Ref<Label> text, int fromA, int toA, int fromB, int toB, int fromC, int toC,
                                       std::function<std::string(int, int, int)> formatter, float duration, Ease ease) {
    // Has to come before the formatter is moved into the write function, after which this one
    // cannot be relied on.
    text->SetText(formatter(fromA, fromB, fromC));
    // The start comes from the arguments, because the label holds only formatted text.
    const auto read = [from = Vec3(fromA, fromB, fromC)] { return TweenValue(from); };
    const auto write = [=, formatter = std::move(formatter)](const TweenValue& value) {
        text->SetText(formatter(Shown(value.x, toA), Shown(value.y, toB), Shown(value.z, toC)));
    };
    return StartTween(text.GetLife(), {}, read, write, Vec3(toA, toB, toC), duration).With(ease);
}

} // namespace Drune
