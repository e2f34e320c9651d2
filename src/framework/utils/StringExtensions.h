#pragma once

#include "framework/core/IAPInfo.h"

#include <optional>
#include <string_view>

namespace Drune {

class StringExtensions {
public:
    /// "1,234,567".
    static std::string ToCommaSeparatedText(int value);
    /// "999", "1.5K", "2.15B".
    static std::string ToAbbreviatedString(int number);
    /// Multiplies the number in a text such as "Deal 10 damage". Meant for texts with one number and no "-" or "?".
    static std::string ScaleFloat(std::string_view text, float factor);
    /// "$4.99", "CHF 9.98"; empty for a missing product.
    static std::string ToCustomPriceString(const std::optional<IAPInfo>& productInfo, float scale = 1.f);
};

} // namespace Drune
