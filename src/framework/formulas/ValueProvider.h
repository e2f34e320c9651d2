#pragma once

#include "framework/formulas/LogicNodes.h"

#include <string>

namespace Drune {

/// Holds a number or a truth value and reads as either. Without a value it is 0 and false.
class ValueProvider : public ILogicResult, public INumberProvider {
public:
    double GetNumber() const override;
    bool GetResult() const override;

    virtual void Set(bool value) { Hold(std::make_shared<ConstantBool>(value), nullptr); }
    virtual void Set(double value) { Hold(nullptr, std::make_shared<ConstantNumber>(value)); }
    virtual void Set(std::function<bool()> source) { Hold(std::make_shared<DelegateBool>(std::move(source)), nullptr); }
    virtual void Set(std::function<double()> source) {
        Hold(nullptr, std::make_shared<DelegateNumber>(std::move(source)));
    }

private:
    void Hold(LogicNode truth, NumberNode number);

    LogicNode m_BoolVal;
    NumberNode m_NumberVal;
};

/// Trees share their variables, so setting one changes later evaluations.
class ExpressionVariable : public ValueProvider {
public:
    explicit ExpressionVariable(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

} // namespace Drune
