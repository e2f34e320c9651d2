/*
 * Turns the text of a formula into a tree of nodes by recursive descent over strings.
 * ParseLogicResult and ParseNumber each preprocess their text and try a list of rules; a rule
 * returns null where it does not apply, and the first node wins. Text that no rule takes is handed
 * from one kind to the other, until the budget runs out. Operators that bind loosely are split
 * first, so tighter ones end up deeper in the tree. Names become variables of _context, while
 * brackets, functions and commands are looked up in m_ParsingContext.
 */
#include "framework/formulas/Parser.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace Drune {
using namespace Engine;

namespace {

constexpr int RecursionBudget = 20;
// Far above any real formula. The first guards the stack, the second the time that hand-written tokens could take.
constexpr int MaxDepth = 256;
constexpr int MaxSteps = 1'000'000;

/// Puts another context in a parser's place for as long as it lives.
class ContextLoan {
public:
    ContextLoan(std::shared_ptr<ExpressionContext>& place, std::shared_ptr<ExpressionContext> loan)
        : _place(place), _own(place) {
        // Without a loan the parser's own context stays in use.
        if (loan)
            place = std::move(loan);
    }
    // Runs when parsing throws as well, so a failed formula does not leave the loaned context
    // behind.
    ~ContextLoan() { _place = _own; }

private:
    std::shared_ptr<ExpressionContext>& _place;
    std::shared_ptr<ExpressionContext> _own;
};

struct Comparison {
    std::string_view Sign;
    LogicNode (*Make)(const NumberNodes& operands);
};

// Reads two operands without a check; ParseComparison makes sure that there are exactly two.
template <class Compare>
LogicNode Make(const NumberNodes& operands) {
    return std::make_shared<Compare>(operands[0], operands[1]);
}

// The order matters, because a sign is searched for anywhere in the text. With ">" ahead of ">=",
// "a >= b" would be split into "a " and "= b".
constexpr Comparison Comparisons[] = {
    {"==", Make<CompareEqual>},  {"!=", Make<CompareNotEqual>},     {">=", Make<CompareGreaterOrEqual>},
    {">", Make<CompareGreater>}, {"<=", Make<CompareLowerOrEqual>}, {"<", Make<CompareLower>},
};

/// A part of blanks stays, so "5 - -2" is an error where "5--2" is 3.
std::vector<std::string> NonEmptyParts(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts = Split(text, separator);
    std::erase(parts, "");
    return parts;
}

std::vector<std::string> NonBlankParts(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts = Split(text, separator);
    std::erase_if(parts, [](const std::string& part) { return Trim(part).empty(); });
    return parts;
}

/// A lone operand needs no operation around it.
template <class Operation, class Node>
Node Joined(std::vector<Node> operands) {
    // No operands at all still make an operation, so the text "," becomes a list without
    // parameters.
    return operands.size() == 1 ? operands.front() : std::make_shared<Operation>(std::move(operands));
}

// Ends the exchange between logic and number parsing. Text that no rule knows starts with a budget
// of 20 and loses one at each handover, so the twentieth call, holding 1, throws.
void CheckBudget(int budget) {
    if (budget < 1)
        throw ParseException("Unexpected end / expression");
}

} // namespace

/// One level of the recursion. The outermost begins a new formula.
class Parser::Descent {
public:
    explicit Descent(Parser& parser) : _parser(parser) {
        // Deeper levels leave both alone, since the step count and the groups belong to the whole
        // formula.
        if (parser._depth == 0) {
            parser._steps = 0;
            parser.ParsingContext().ForgetGroups();
        }
        // Must throw before _depth goes up: the destructor does not run for an object whose
        // constructor threw, so the parser would stay one level too deep.
        if (parser._depth >= MaxDepth || ++parser._steps > MaxSteps)
            throw ParseException("Expression is too long or too deeply nested");
        ++parser._depth;
    }
    ~Descent() { --_parser._depth; }

private:
    Parser& _parser;
};

LogicExpression Parser::Parse(std::string_view text, std::shared_ptr<Drune::ExpressionContext> context) {
    const ContextLoan loan(_context, std::move(context));
    LogicNode tree = ParseLogicResult(text, RecursionBudget);
    // _context is still the loaned one here, because the loan ends after the result has been
    // built.
    return {{std::move(tree), _context}};
}

NumberExpression Parser::ParseNumber(std::string_view text, std::shared_ptr<Drune::ExpressionContext> context) {
    const ContextLoan loan(_context, std::move(context));
    NumberNode tree = ParseNumber(text, RecursionBudget);
    return {{std::move(tree), _context}};
}

// Tests the first character and the absence of inner spaces, nothing more: "_hp2" and "a.b" pass,
// "2hp" does not.
bool Parser::ValidIdentifier(std::string_view text) {
    text = Trim(text);
    if (text.empty() || Contains(text, " "))
        return false;
    const char first = ToLower(text.substr(0, 1)).front();
    return first == '_' || (first >= 'a' && first <= 'z');
}

std::string Parser::Preprocessed(std::string_view text) {
    // A copy, because Preprocess edits the text in place. The trim afterwards matters to rules
    // that look at the start or at the whole of the text, such as those for "not " and "true".
    std::string expression(text);
    m_ParsingContext->Preprocess(*this, expression);
    return std::string(Trim(expression));
}

NumberNode Parser::ParseNumber(std::string_view text, int budget) {
    const Descent descent(*this);
    const std::string expression = Preprocessed(text);
    // Arithmetic goes first. A function call is recognised by a bracket token anywhere in the
    // text, so it would otherwise swallow the operators around it.
    for (const auto rule : {&Parser::ParseArithmetic, &Parser::ParseFunctionCall, &Parser::ParseNumberOperand})
        if (NumberNode node = (this->*rule)(expression, budget - 1))
            return node;
    // The text is not a number as it stands, so it is read as logic: "5 > 3" counts as 1.
    CheckBudget(budget - 1);
    return std::make_shared<BoolToNumber>(ParseLogicResult(expression, budget - 1));
}

NumberNodes Parser::ParseEach(const std::vector<std::string>& parts, int budget) {
    NumberNodes nodes;
    for (const std::string& part : parts)
        nodes.push_back(ParseNumber(part, budget));
    return nodes;
}

template <class Inverse>
NumberNodes Parser::ParseInvertingAllButFirst(std::string_view text, std::string_view sign, int budget) {
    NumberNodes nodes = ParseEach(NonEmptyParts(text, sign), budget);
    // A leading sign leaves an empty first part, which NonEmptyParts drops, so the first part left
    // is inverted too: "-2-3" gives -2 and -3, while "5-3" gives 5 and -3.
    for (std::size_t i = text.starts_with(sign) ? 0 : 1; i < nodes.size(); ++i)
        nodes[i] = std::make_shared<Inverse>(nodes[i]);
    return nodes;
}

// Splits at the loosest operator present, so "1+2*3" becomes 1 and "2*3". Plus may go before minus
// because subtraction is a sum with negated terms: "8-2+1" becomes "8-2" and 1, which is 7. Times
// and divide work alike through reciprocals, so "8/2*3" is 12.
NumberNode Parser::ParseArithmetic(std::string_view text, int budget) {
    if (Contains(text, ","))
        return Joined<ParameterList>(ParseEach(NonBlankParts(text, ","), budget));
    if (Contains(text, "+"))
        return Joined<OperationAdd>(ParseEach(NonEmptyParts(text, "+"), budget));
    if (Contains(text, "-"))
        return Joined<OperationAdd>(ParseInvertingAllButFirst<OperationNegate>(text, "-", budget));
    // Empty parts are kept here, unlike for the other signs, so a missing factor as in "2*" is
    // parsed rather than skipped.
    if (Contains(text, "*"))
        return Joined<OperationProduct>(ParseEach(Split(text, "*"), budget));
    if (Contains(text, "/"))
        return Joined<OperationProduct>(ParseInvertingAllButFirst<OperationReciprocal>(text, "/", budget));
    const std::size_t caret = text.find('^');
    if (caret == text.npos)
        return nullptr;
    // The split is at the first caret, so powers group to the right: "2^3^2" is 2^9, or 512.
    NumberNode base = ParseNumber(text.substr(0, caret), budget);
    return std::make_shared<OperationPower>(std::move(base), ParseNumber(text.substr(caret + 1), budget));
}

NumberNode Parser::ParseFunctionCall(std::string_view text, int budget) {
    const std::size_t token = text.find("$B");
    // A token at the very start is a bracket without a function name, which ParseNumberOperand
    // takes.
    if (token == text.npos || token == 0)
        return nullptr;
    FormulaFunction function = m_ParsingContext->GetFunction(Trim(text.substr(0, token)));
    const std::optional<std::string> content = m_ParsingContext->GetBracket(text);
    if (!function || !content)
        return nullptr;
    const NumberNode argument = ParseNumber(*content, budget);
    // Arguments with commas between them already form a list; a single one is wrapped, so the
    // function gets a ParameterList either way.
    const auto* list = dynamic_cast<const ParameterList*>(argument.get());
    return std::make_shared<CustomFunction>(std::move(function), list ? *list : ParameterList(argument));
}

NumberNode Parser::ParseNumberOperand(std::string_view text, int budget) {
    if (const std::optional<std::string> content = m_ParsingContext->GetBracket(text))
        return ParseNumber(*content, budget);
    if (auto command = m_ParsingContext->GetCommand(text))
        return command;
    if (const std::optional<double> number = ParseDouble(text))
        return std::make_shared<ConstantNumber>(*number);
    // Comes last because GetVariable creates what it does not find, and would claim a command
    // whose text passes as a name. A formula may thus use a variable before it is set.
    return ValidIdentifier(text) ? _context->GetVariable(text) : nullptr;
}

LogicNode Parser::ParseLogicResult(std::string_view text, int budget) {
    const Descent descent(*this);
    const std::string expression = Preprocessed(text);
    // Runs from the loosest binding to the tightest: "not a and b" is split at "and" first, so the
    // negation covers a alone.
    for (const auto rule :
         {&Parser::ParseCombination, &Parser::ParseComparison, &Parser::ParseNegation, &Parser::ParseLogicOperand})
        if (LogicNode node = (this->*rule)(expression, budget - 1))
            return node;
    // What is left is read as a number, which is true above 0: "3 - 5" gives -2, so false.
    CheckBudget(budget - 1);
    return std::make_shared<NumberToBool>(ParseNumber(expression, budget - 1));
}

template <class Combine>
LogicNode Parser::ParseCombined(std::string_view text, std::string_view word, int budget) {
    LogicNodes nodes;
    for (const std::string& part : NonBlankParts(text, word))
        nodes.push_back(ParseLogicResult(part, budget));
    return Joined<Combine>(std::move(nodes));
}

// Or is split first and and last, so "a or b and c" means a or (b and c). The spaces around the
// words keep a name such as "floor" whole.
LogicNode Parser::ParseCombination(std::string_view text, int budget) {
    for (std::string_view word : {" or ", "||"})
        if (Contains(text, word))
            return ParseCombined<CombineOr>(text, word, budget);
    // A caret is xor in text read as logic; text that comes to ParseNumber first has it as a
    // power.
    for (std::string_view word : {" xor ", "^"})
        if (Contains(text, word))
            return ParseCombined<CombineXor>(text, word, budget);
    for (std::string_view word : {" and ", "&&"})
        if (Contains(text, word))
            return ParseCombined<CombineAnd>(text, word, budget);
    return nullptr;
}

LogicNode Parser::ParseComparison(std::string_view text, int budget) {
    for (const auto& [sign, make] : Comparisons) {
        if (!Contains(text, sign))
            continue;
        const std::vector<std::string> sides = NonEmptyParts(text, sign);
        // A chain such as "a == b == c" has three sides and is refused, as is a comparison with
        // one side empty.
        if (sides.size() != 2)
            throw ParseException(Format("{0} operator needs an expression on either side", sign));
        return make(ParseEach(sides, budget));
    }
    return nullptr;
}

LogicNode Parser::ParseNegation(std::string_view text, int budget) {
    // ParseComparison has run by now, so a leading "!" cannot belong to "!=".
    for (std::string_view word : {"not ", "!"})
        if (text.starts_with(word))
            return std::make_shared<CombineNot>(ParseLogicResult(text.substr(word.size()), budget));
    return nullptr;
}

LogicNode Parser::ParseLogicOperand(std::string_view text, int budget) {
    // Tested ahead of the names, since both words would pass as identifiers.
    if (text == "true" || text == "false")
        return std::make_shared<ConstantBool>(text == "true");
    if (const std::optional<std::string> content = m_ParsingContext->GetBracket(text))
        return ParseLogicResult(*content, budget);
    if (auto command = m_ParsingContext->GetCommand(text))
        return command;
    return ValidIdentifier(text) ? _context->GetVariable(text) : nullptr;
}

} // namespace Drune
