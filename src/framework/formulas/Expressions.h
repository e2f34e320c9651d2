#pragma once

#include "framework/formulas/ExpressionContext.h"

namespace Drune {

/// A parsed formula with the variables that it reads. It can be evaluated any number of times.
template <class Node>
struct Expression {
    ExpressionContext& Context() const { return *context; }
    ExpressionVariable& operator[](std::string_view name) const { return Context()[name]; }

    Node expressionTree;
    std::shared_ptr<ExpressionContext> context;
};

struct LogicExpression : Expression<LogicNode> {
    bool GetResult() const { return expressionTree->GetResult(); }
};

struct NumberExpression : Expression<NumberNode> {
    double GetNumber() const { return expressionTree->GetNumber(); }
};

} // namespace Drune
