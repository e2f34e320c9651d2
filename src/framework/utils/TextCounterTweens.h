#pragma once

#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Label;
}

namespace Drune {
using namespace Engine;

/// Counts the whole numbers on a label up or down. The start values show at once; the tween dies with the label.
class TextCounterTweens {
public:
    static Tween TweenCounter(Ref<Label> text, int fromValue, int toValue, float duration, Ease ease = Ease::OutCubic);
    static Tween TweenCounter(Ref<Label> text, int fromValue, int toValue, std::function<std::string(int)> formatter,
                              float duration, Ease ease = Ease::OutCubic);
    static Tween TweenCounters(Ref<Label> text, int fromA, int toA, int fromB, int toB,
                               std::function<std::string(int, int)> formatter, float duration,
                               Ease ease = Ease::OutCubic);
    static Tween TweenCounters(Ref<Label> text, int fromA, int toA, int fromB, int toB, int fromC, int toC,
                               std::function<std::string(int, int, int)> formatter, float duration,
                               Ease ease = Ease::OutCubic);
};

} // namespace Drune
