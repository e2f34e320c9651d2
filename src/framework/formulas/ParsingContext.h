#pragma once

#include "framework/formulas/ValueProvider.h"

#include <map>
#include <optional>

namespace Drune {

class Parser;

/// Gives a meaning to the text between braces.
class ICommandParser {
public:
    virtual ~ICommandParser() = default;
    /// Null for a command that is not this parser's.
    virtual std::shared_ptr<ValueProvider> Parse(Parser& parser, std::string_view command) = 0;
};

/// The functions that formulas may call, and the groups cut out of the formula that is being parsed: a group in
/// brackets leaves a token such as "$B0;" behind, one in braces "$C0;".
class ParsingContext {
public:
    struct Token {
        char Type;
        std::size_t Index;
    };

    std::vector<std::shared_ptr<ICommandParser>> m_CommandParser;

    explicit ParsingContext(bool addMathMethods = true);
    virtual ~ParsingContext() = default;

    void AddMathFunctions();
    /// Replaces a function of that name.
    void AddFunction(std::string name, FormulaFunction function);
    /// Empty when there is none.
    FormulaFunction GetFunction(std::string_view name) const;

    /// A command that no parser accepts has no value.
    virtual std::shared_ptr<ValueProvider> ParseCommand(Parser& parser, std::string_view command);
    /// Trims the text and replaces its outermost groups by tokens.
    virtual void Preprocess(Parser& parser, std::string& expression);
    void SubstitudeBracket(std::string& text, std::size_t start);
    void SubstitudeCommand(Parser& parser, std::string& text, std::size_t start);
    /// `npos` when the text ends first.
    static std::size_t FindClosingBracket(std::string_view text, std::size_t start, char open, char close);

    // These go by the first token in the text, wherever it stands.
    static std::optional<Token> ParseToken(std::string_view text);
    std::optional<std::string> GetBracket(std::string_view text) const;
    std::shared_ptr<ValueProvider> GetCommand(std::string_view text) const;

    /// Earlier tokens lose their meaning.
    void ForgetGroups();

private:
    std::vector<std::string> m_BracketHeap;
    std::vector<std::shared_ptr<ValueProvider>> m_Commands;
    std::map<std::string, FormulaFunction, std::less<>> m_Functions;
};

} // namespace Drune
