#pragma once

#include "engine/core/EnumNames.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// A format text that is malformed or does not fit its values.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value for a format text: a number, a text, a bool ("True", "False") or a named enumerator.
class FormatValue {
public:
    template <std::integral Integer>
    FormatValue(Integer value) : _value(std::int64_t(value)) {}
    FormatValue(bool value) : _value(value ? "True" : "False") {}
    FormatValue(float value) : _value(value) {}
    FormatValue(double value) : _value(value) {}
    FormatValue(std::string value) : _value(std::move(value)) {}
    FormatValue(std::string_view value) : _value(std::string(value)) {}
    FormatValue(const char* value) : _value(value) {}
    template <NamedEnum Enum>
    FormatValue(Enum value) : _value(NameOf(value)) {}

    std::string ToText(std::string_view format = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

/// The value as text, whatever the locale. Without a format a float shows up to 7 significant digits, a double 15.
/// The formats are "F2" (decimals), "N0" (groups and decimals), "D2" (least digits), "P0" (per cent), and pictures
/// such as "00", "0.##" and "#,0". Halves round away from zero. A text ignores its format.
inline std::string ToText(const FormatValue& value, std::string_view format = {}) {
    return value.ToText(format);
}

/// Fills the places "{0}", "{1:F2}" and "{2,5}" of a text known only at run time; "{{" and "}}" stand for braces.
/// Throws `FormatError`.
std::string FormatList(std::string_view format, std::span<const FormatValue> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    const std::initializer_list<FormatValue> list{FormatValue(values)...};
    return FormatList(format, list);
}

// Each takes the whole text, less blanks around it, or gives nothing. A value out of range gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

} // namespace Engine
