/*
 * Defines the tree nodes that yield a truth value, and the two adapters that let logic and number
 * nodes nest in each other. Nothing is cached: a parent asks its children again at each
 * evaluation, so one tree follows its variables as they change. Children are shared pointers and
 * must not be null by the time a node is evaluated.
 */
#pragma once

#include "framework/formulas/NumberNodes.h"

#include <algorithm>

namespace Drune {

/// A node of a formula's tree that gives true or false.
class ILogicResult {
public:
    virtual ~ILogicResult() = default;
    virtual bool GetResult() const = 0;
};

using LogicNode = std::shared_ptr<ILogicResult>;
using LogicNodes = std::vector<LogicNode>;

struct ConstantBool : ILogicResult {
    explicit ConstantBool(bool value) : constantValue(value) {}
    bool GetResult() const override { return constantValue; }

    bool constantValue;
};

// Asks its callback at each evaluation, so the answer may differ between two runs of one tree. An
// empty function throws std::bad_function_call.
struct DelegateBool : ILogicResult {
    explicit DelegateBool(std::function<bool()> source) : callback(std::move(source)) {}
    bool GetResult() const override { return callback(); }

    std::function<bool()> callback;
};

// Numbers above 0 are true; 0, -3 and NaN are false. A truth value turned into a number by
// BoolToNumber comes back unchanged.
struct NumberToBool : ILogicResult {
    explicit NumberToBool(NumberNode number) : val(std::move(number)) {}
    bool GetResult() const override { return val->GetNumber() > 0.0; }

    NumberNode val;
};

struct BoolToNumber : INumberProvider {
    explicit BoolToNumber(LogicNode condition) : val(std::move(condition)) {}
    double GetNumber() const override { return val->GetResult() ? 1.0 : 0.0; }

    LogicNode val;
};

struct Combination : ILogicResult {
    explicit Combination(LogicNodes operands) : inputs(std::move(operands)) {}

    LogicNodes inputs;
};

// Stops at the first false operand, leaving the later ones unevaluated. With no operands it is
// true.
struct CombineAnd : Combination {
    using Combination::Combination;
    bool GetResult() const override { return std::ranges::all_of(inputs, &ILogicResult::GetResult); }
};

// Stops at the first true operand. With no operands it is false.
struct CombineOr : Combination {
    using Combination::Combination;
    bool GetResult() const override { return std::ranges::any_of(inputs, &ILogicResult::GetResult); }
};

// True for an odd number of true operands: one or three, but not two. It has to evaluate them all.
struct CombineXor : Combination {
    using Combination::Combination;
    bool GetResult() const override { return std::ranges::count_if(inputs, &ILogicResult::GetResult) % 2 == 1; }
};

struct CombineNot : ILogicResult {
    explicit CombineNot(LogicNode operand) : input(std::move(operand)) {}
    bool GetResult() const override { return !input->GetResult(); }

    LogicNode input;
};

struct CompareStatement : ILogicResult {
    CompareStatement(NumberNode left, NumberNode right) : op1(std::move(left)), op2(std::move(right)) {}
    bool GetResult() const override {
        // Read in a statement of its own, so the left side is evaluated first; the order of two
        // call arguments is unspecified.
        const double left = op1->GetNumber();
        return Compare(left, op2->GetNumber());
    }
    virtual bool Compare(double left, double right) const = 0;

    NumberNode op1;
    NumberNode op2;
};

// Compares doubles exactly, with no tolerance, so 0.1 + 0.2 does not equal 0.3. With NaN on either
// side, "not equal" alone holds.
template <class Relation>
struct CompareBy : CompareStatement {
    using CompareStatement::CompareStatement;
    bool Compare(double left, double right) const override { return Relation()(left, right); }
};

using CompareEqual = CompareBy<std::equal_to<>>;
using CompareNotEqual = CompareBy<std::not_equal_to<>>;
using CompareGreater = CompareBy<std::greater<>>;
using CompareGreaterOrEqual = CompareBy<std::greater_equal<>>;
using CompareLower = CompareBy<std::less<>>;
using CompareLowerOrEqual = CompareBy<std::less_equal<>>;

} // namespace Drune
