/*
 * Cuts the groups out of a formula's text, finds them again by token, and keeps the functions that
 * formulas call. Preprocess puts a token in place of each outermost group, and the token's number
 * is an index into one of two lists, so the remaining text can be split without looking inside a
 * group. GetBracket and GetCommand follow a token back to its entry. Both lists grow until
 * ForgetGroups empties them, so tokens must be resolved before that.
 */
#include "framework/formulas/ParsingContext.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/formulas/ParseException.h"
#include "framework/utils/DruneMath.h"

namespace Drune {
using namespace Engine;

namespace {

constexpr char BracketToken = 'B';
constexpr char CommandToken = 'C';

using Parameters = const ParameterList&;

// The lower bound is tested first, so crossed bounds still give a result: 5 between 10 and 1
// becomes 10. A NaN fails both tests and is returned as it is.
double Clamped(double value, double min, double max) {
    if (value < min)
        return min;
    return value > max ? max : value;
}

// std::min returns its first argument when the comparison is false, which would lose a NaN in b.
// One in a comes through by itself, so a NaN on either side is the result.
double Smaller(double a, double b) {
    return std::isnan(b) ? b : std::min(a, b);
}
double Larger(double a, double b) {
    return std::isnan(b) ? b : std::max(a, b);
}

// Here "round" follows the current rounding mode, which by default takes halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
constexpr std::pair<const char*, double (*)(Parameters)> MathFunctions[] = {
    {"sin", [](Parameters p) { return std::sin(p[0]); }},
    {"cos", [](Parameters p) { return std::cos(p[0]); }},
    {"tan", [](Parameters p) { return std::tan(p[0]); }},
    {"asin", [](Parameters p) { return std::asin(p[0]); }},
    {"acos", [](Parameters p) { return std::acos(p[0]); }},
    {"atan", [](Parameters p) { return std::atan(p[0]); }},
    {"atan2", [](Parameters p) { return std::atan2(p[0], p[1]); }},
    {"abs", [](Parameters p) { return std::abs(p[0]); }},
    {"floor", [](Parameters p) { return std::floor(p[0]); }},
    {"ceil", [](Parameters p) { return std::ceil(p[0]); }},
    {"round", [](Parameters p) { return std::nearbyint(p[0]); }},
    {"min", [](Parameters p) { return Smaller(p[0], p[1]); }},
    {"max", [](Parameters p) { return Larger(p[0], p[1]); }},
    {"exp", [](Parameters p) { return std::exp(p[0]); }},
    {"ln", [](Parameters p) { return std::log(p[0]); }},
    {"log10", [](Parameters p) { return std::log10(p[0]); }},
    {"sqrt", [](Parameters p) { return std::sqrt(p[0]); }},
    {"pow", [](Parameters p) { return std::pow(p[0], p[1]); }},
    {"lerp", [](Parameters p) { return DruneMath::Lerp(p[0], p[1], p[2]); }},
    {"clamp", [](Parameters p) { return Clamped(p[0], p[1], p[2]); }},
    {"clamp01", [](Parameters p) { return Clamped(p[0], 0.0, 1.0); }},
};

// Copies of the function share one generator through the pointer, so they continue a single
// sequence instead of each repeating it.
FormulaFunction NewRandomFunction() {
    return [random = std::make_shared<RandomGenerator>(Random::Generator().Next())](Parameters p) {
        const double draw = random->PreciseValue();
        return p.Exists(1) ? DruneMath::Lerp(p[0], p[1], draw) : draw * p[0];
    };
}

std::string InnerText(const std::string& text, std::size_t start, char open, char close) {
    // An empty group such as "()" is refused too: the bracket opens at 0 and closes at 1, which
    // leaves no text between.
    const std::size_t end = ParsingContext::FindClosingBracket(text, start, open, close);
    if (end == text.npos || end <= start + 1)
        throw ParseException("Bracket not closed!");
    return text.substr(start + 1, end - start - 1);
}

std::string TokenText(char type, std::size_t index) {
    return std::string{'$', type} + std::to_string(index) + ';';
}

template <class Entry>
std::optional<Entry> EntryFor(std::string_view text, char type, const std::vector<Entry>& entries) {
    const auto token = ParsingContext::ParseToken(text);
    if (!token || token->Type != type || token->Index >= entries.size())
        return std::nullopt;
    return entries[token->Index];
}

} // namespace

ParsingContext::ParsingContext(bool addMathMethods) {
    if (addMathMethods)
        AddMathFunctions();
}

void ParsingContext::AddMathFunctions() {
    for (const auto& [name, function] : MathFunctions)
        AddFunction(name, function);
    AddFunction("rand", NewRandomFunction());
}

void ParsingContext::AddFunction(std::string name, FormulaFunction function) {
    m_Functions[std::move(name)] = std::move(function);
}

FormulaFunction ParsingContext::GetFunction(std::string_view name) const {
    const auto match = m_Functions.find(name);
    return match == m_Functions.end() ? nullptr : match->second;
}

// The first parser that returns a value wins, so the order of the list decides between two that
// accept the same command.
std::shared_ptr<ValueProvider> ParsingContext::ParseCommand(Parser& parser, std::string_view command) {
    for (const auto& commandParser : m_CommandParser)
        if (auto result = commandParser->Parse(parser, command))
            return result;
    return std::make_shared<ValueProvider>();
}

// Braces go first, so a bracket around a command is stored with the command's token in it, while
// brackets inside a command reach its parser untouched. Each search resumes at the new token,
// which contains no opening character.
void ParsingContext::Preprocess(Parser& parser, std::string& expression) {
    expression = std::string(Trim(expression));
    for (std::size_t at = expression.find('{'); at != expression.npos; at = expression.find('{', at))
        SubstitudeCommand(parser, expression, at);
    for (std::size_t at = expression.find('('); at != expression.npos; at = expression.find('(', at))
        SubstitudeBracket(expression, at);
}

void ParsingContext::SubstitudeBracket(std::string& text, std::size_t start) {
    // With an empty heap, "2*(3+(4))" becomes "2*$B0;" and "3+(4)" is stored. The inner pair stays
    // until that text is itself preprocessed.
    m_BracketHeap.push_back(InnerText(text, start, '(', ')'));
    text.replace(start, m_BracketHeap.back().size() + 2, TokenText(BracketToken, m_BracketHeap.size() - 1));
}

void ParsingContext::SubstitudeCommand(Parser& parser, std::string& text, std::size_t start) {
    const std::string command = InnerText(text, start, '{', '}');
    // Parsing may store further commands through this same context, so the index is read only
    // after the push.
    m_Commands.push_back(ParseCommand(parser, Trim(command)));
    text.replace(start, command.size() + 2, TokenText(CommandToken, m_Commands.size() - 1));
}

// The start must lie on the opening character; on any other the depth is zero at once and the
// start itself is returned.
std::size_t ParsingContext::FindClosingBracket(std::string_view text, std::size_t start, char open, char close) {
    int depth = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        depth += int(text[i] == open) - int(text[i] == close);
        if (depth == 0)
            return i;
    }
    return text.npos;
}

std::optional<ParsingContext::Token> ParsingContext::ParseToken(std::string_view text) {
    const std::size_t mark = text.find('$');
    const std::size_t end = text.find(';');
    if (mark == text.npos || end == text.npos || end <= 2)
        return std::nullopt;
    // The digits follow the mark and the type letter: in "$C12;" they run from 2 up to the
    // semicolon at 4 and give 12.
    const std::size_t digits = mark + 2;
    const int index = digits < end ? ParseInt(text.substr(digits, end - digits)).value_or(-1) : -1;
    if (index < 0)
        throw ParseException("Can't parse bracket substitution token");
    return Token{text[mark + 1], std::size_t(index)};
}

std::optional<std::string> ParsingContext::GetBracket(std::string_view text) const {
    return EntryFor(text, BracketToken, m_BracketHeap);
}

std::shared_ptr<ValueProvider> ParsingContext::GetCommand(std::string_view text) const {
    return EntryFor(text, CommandToken, m_Commands).value_or(nullptr);
}

// Numbering restarts at 0, so a token kept from earlier could name a later group.
void ParsingContext::ForgetGroups() {
    m_BracketHeap.clear();
    m_Commands.clear();
}

} // namespace Drune
