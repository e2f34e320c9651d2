#pragma once

#include "framework/formulas/Expressions.h"
#include "framework/formulas/ParseException.h"
#include "framework/formulas/ParsingContext.h"

namespace Drune {

/// Turns a designer's formula into a tree. With the brackets cut out, it splits the text at its weakest operator and
/// parses the parts. That has oddities which existing formulas may depend on: "2 * -3" is an error, "x>3" without
/// blanks is a variable's name where a number is expected, and in a condition "^" is exclusive or.
/// Every syntax error throws `ParseException`.
class Parser {
public:
    Parser() : Parser(std::make_shared<Drune::ParsingContext>()) {}
    explicit Parser(std::shared_ptr<Drune::ParsingContext> parsingContext)
        : m_ParsingContext(std::move(parsingContext)) {}

    Drune::ParsingContext& ParsingContext() const { return *m_ParsingContext; }
    void SetParsingContext(std::shared_ptr<Drune::ParsingContext> context) { m_ParsingContext = std::move(context); }
    Drune::ExpressionContext& ExpressionContext() const { return *_context; }
    void SetExpressionContext(std::shared_ptr<Drune::ExpressionContext> context) { _context = std::move(context); }

    // A context that is given replaces the parser's own for this call.
    LogicExpression Parse(std::string_view text, std::shared_ptr<Drune::ExpressionContext> context = nullptr);
    NumberExpression ParseNumber(std::string_view text, std::shared_ptr<Drune::ExpressionContext> context = nullptr);

    // Each hands a text that it cannot read to the other, until the budget is spent.
    LogicNode ParseLogicResult(std::string_view text, int budget);
    NumberNode ParseNumber(std::string_view text, int budget);

    static bool ValidIdentifier(std::string_view text);

private:
    class Descent;

    std::string Preprocessed(std::string_view text);

    // Each of these gives null when its rule does not apply.
    NumberNode ParseArithmetic(std::string_view text, int budget);
    NumberNode ParseFunctionCall(std::string_view text, int budget);
    NumberNode ParseNumberOperand(std::string_view text, int budget);
    LogicNode ParseCombination(std::string_view text, int budget);
    LogicNode ParseComparison(std::string_view text, int budget);
    LogicNode ParseNegation(std::string_view text, int budget);
    LogicNode ParseLogicOperand(std::string_view text, int budget);

    NumberNodes ParseEach(const std::vector<std::string>& parts, int budget);
    template <class Inverse>
    NumberNodes ParseInvertingAllButFirst(std::string_view text, std::string_view sign, int budget);
    template <class Combine>
    LogicNode ParseCombined(std::string_view text, std::string_view word, int budget);

    std::shared_ptr<Drune::ParsingContext> m_ParsingContext;
    std::shared_ptr<Drune::ExpressionContext> _context = std::make_shared<Drune::ExpressionContext>();
    int _depth = 0;
    int _steps = 0;
};

} // namespace Drune
