/*
 * Keeps a variable in two forms: the value that formulas read, and the text in _contextVars that
 * is stored. Initialize fills the values from the texts, and both SetVariable overloads write the
 * two forms together.
 */
#include "framework/formulas/DruneExpressionContext.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace Drune {
namespace {

/// Also reads numbers as a spreadsheet may write them: "1,000", "(5)" and "5-".
std::optional<double> ParseInAnyStyle(std::string_view text) {
    std::string number = ReplaceAll(Trim(text), ",", "");
    // Either form ends up with its sign in front: "(5)" and "5-" both become "-5".
    if (number.starts_with('(') && number.ends_with(')'))
        number = '-' + number.substr(1, number.size() - 2);
    else if (number.ends_with('-') || number.ends_with('+'))
        std::ranges::rotate(number, number.end() - 1);
    return ParseDouble(number);
}

} // namespace

void DruneExpressionContext::Initialize() {
    // The loop runs over a copy, because SetVariable writes to _contextVars, replacing each text
    // with the one ToText gives.
    const auto snapshot = _contextVars;
    for (const auto& [name, text] : snapshot)
        if (const std::optional<bool> truth = ParseBool(text))
            SetVariable(name, *truth);
        else if (const std::optional<double> number = ParseInAnyStyle(text))
            SetVariable(name, *number);
        else
            Log::Error(R"(Can not parse context variable "{}", value: "{}")", name, text);
}

void DruneExpressionContext::SetVariable(const std::string& name, bool value) {
    GetVariable(name)->Set(value);
    _contextVars[name] = ToText(value);
}

void DruneExpressionContext::SetVariable(const std::string& name, double value) {
    GetVariable(name)->Set(value);
    _contextVars[name] = ToText(value);
}

} // namespace Drune
