#pragma once

#include "framework/formulas/ValueProvider.h"

#include <map>

namespace Drune {

/// The variables of formulas, by case-sensitive name.
class ExpressionContext {
public:
    using VariableMap = std::map<std::string, std::shared_ptr<ExpressionVariable>, std::less<>>;

    explicit ExpressionContext(bool addDefaultConstants = true);
    virtual ~ExpressionContext() = default;

    /// "e", "pi", "r2d" and "d2r", as ordinary variables.
    void AddMathConstants();

    const VariableMap& Variables() const { return _variables; }
    /// Null when missing.
    virtual std::shared_ptr<ExpressionVariable> FindVariable(std::string_view name) const;
    /// Creates a missing one, without a value.
    virtual std::shared_ptr<ExpressionVariable> GetVariable(std::string_view name);
    ExpressionVariable& operator[](std::string_view name) { return *GetVariable(name); }

private:
    VariableMap _variables;
};

} // namespace Drune
