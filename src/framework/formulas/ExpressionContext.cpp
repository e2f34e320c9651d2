/*
 * Holds the named variables that formulas share. Callers get the same shared pointers that the map
 * keeps, so a value set after parsing is seen by the next evaluation.
 */
#include "framework/formulas/ExpressionContext.h"

#include <numbers>

namespace Drune {

ExpressionContext::ExpressionContext(bool addDefaultConstants) {
    if (addDefaultConstants)
        AddMathConstants();
}

void ExpressionContext::AddMathConstants() {
    using std::numbers::e, std::numbers::pi;
    constexpr std::pair<const char*, double> Constants[] = {
        {"e", e}, {"pi", pi}, {"r2d", 180.0 / pi}, {"d2r", pi / 180.0}};
    // The qualified call keeps to this class's own lookup, even where a subclass overrides
    // GetVariable.
    for (const auto& [name, value] : Constants)
        ExpressionContext::GetVariable(name)->Set(value);
}

std::shared_ptr<ExpressionVariable> ExpressionContext::FindVariable(std::string_view name) const {
    const auto match = _variables.find(name);
    return match == _variables.end() ? nullptr : match->second;
}

std::shared_ptr<ExpressionVariable> ExpressionContext::GetVariable(std::string_view name) {
    // A new name first gets a null pointer here, which is filled before anyone sees it.
    std::shared_ptr<ExpressionVariable>& variable = _variables[std::string(name)];
    if (!variable)
        variable = std::make_shared<ExpressionVariable>(std::string(name));
    return variable;
}

} // namespace Drune
