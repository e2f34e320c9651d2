/*
 * Pins down what the formula parser accepts, what values it gives and how it refuses. Tables of
 * texts cover numbers, conditions and error messages; further tests cover nesting depth, borrowed
 * contexts and random input. ErrorOf turns a refusal into its message, and both the error tables
 * and the random run rest on it. The last test feeds context texts in as variables and reads a
 * comparison back as a prerequisite.
 */
#include "framework/formulas/Parser.h"

#include "engine/core/Random.h"
#include "framework/formulas/DruneExpressionContext.h"
#include "framework/formulas/DruneExpressionExtensions.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

std::string Repeated(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text;
    return result;
}

class ParserTest : public testing::Test {
protected:
    // The tables below count on x being 4.
    ParserTest() { _parser.ExpressionContext()["x"].Set(4.0); }

    /// Empty when the text has a value.
    std::string ErrorOf(const std::string& text, bool asCondition = false) {
        try {
            // Evaluates as well as parses, so an error raised by either step is reported. Another
            // kind of exception is not caught and fails the test.
            asCondition ? void(_parser.Parse(text).GetResult()) : void(_parser.ParseNumber(text).GetNumber());
            return {};
        } catch (const ParseException& error) {
            return error.what();
        }
    }

    Parser _parser;
};

TEST_F(ParserTest, Numbers) {
    // Powers group from the right: 2 ^ (3 ^ 2) = 512. Names are case-sensitive and an unknown
    // function gives its first argument, so "Max(1, 2)" is 1. Spaces around a comparison matter in
    // a number: with x = 4, "x > 3" is 1 but "x>3" is 0. Halves round to the even neighbour, 2 + 4
    // = 6, and lerp runs past its end: 10 + 10 * 1.5 = 25.
    const std::pair<const char*, double> cases[] = {{"1 + 2 * 3", 7},
                                                    {"10 - 2 - 3", 5},
                                                    {"8 / 2 / 2", 2},
                                                    {"2 ^ 3 ^ 2", 512},
                                                    {"-3", -3},
                                                    {"2 * (-3)", -6},
                                                    {"5--2", 3},
                                                    {"/4", 0.25},
                                                    {"max(1, 2)", 2},
                                                    {"min(3)", 0},
                                                    {"clamp(5, 0, 3)", 3},
                                                    {"foo(2)", 2},
                                                    {"Max(1, 2)", 1},
                                                    {"1,5", 1},
                                                    {"max(1, , 2)", 2},
                                                    {"5 + -2", 3},
                                                    {"1e5", 100000},
                                                    {"pi * 2", 6.283185307179586},
                                                    {"unset", 0},
                                                    {"x > 3", 1},
                                                    {"x>3", 0},
                                                    {"round(2.5) + round(3.5)", 6},
                                                    {"lerp(10, 20, 1.5)", 25},
                                                    {"max(min(x, 9), (1 + 1) * 3) ignored", 6},
                                                    {"{anything} + 1", 1},
                                                    {"rand(3, 3)", 3}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(_parser.ParseNumber(text).GetNumber(), value) << text;
}

TEST_F(ParserTest, Conditions) {
    // "and" binds tighter than "or": true or (true and false) is true, while grouping from the
    // left would give false. A negative number is not true, so "0 - x" is false.
    const std::pair<const char*, bool> cases[] = {{"x > 3 and 1", true},
                                                  {"not unset", true},
                                                  {"!true", false},
                                                  {"(1 == 1) && (2 > 3)", false},
                                                  {"x>=4", true},
                                                  {"true or true and false", true},
                                                  {"true xor true xor true", true},
                                                  {"x^2 > 1", false},
                                                  {"0 - x", false},
                                                  {"x != 4", false}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(_parser.Parse(text).GetResult(), value) << text;
}

TEST_F(ParserTest, Errors) {
    // A sign right after "*" is refused, though "2 * (-3)" and "5 + -2" have values.
    for (const char* text : {"", "2 * -3", "5 - -2", "1 + + 2", "1e-5", "abc def", "3x"})
        EXPECT_EQ(ErrorOf(text), "Unexpected end / expression") << text;
    for (const char* text : {"rand()", "(1", "{1"})
        EXPECT_EQ(ErrorOf(text), "Bracket not closed!") << text;
    // Text that looks like the parser's own placeholder for a bracket is read as one, so a broken
    // one has its own message.
    EXPECT_EQ(ErrorOf("$Bx;"), "Can't parse bracket substitution token");
    EXPECT_EQ(ErrorOf("a == b == c", true), "== operator needs an expression on either side");
}

TEST_F(ParserTest, OnlyAbsurdDepthIsRefused) {
    EXPECT_EQ(_parser.ParseNumber(Repeated("(", 100) + "1" + Repeated(")", 100)).GetNumber(), 1);
    // A long flat sum is no nesting and must still work; the trailing "+" adds nothing to the
    // 20,000 ones.
    EXPECT_EQ(_parser.ParseNumber(Repeated("1+", 20'000)).GetNumber(), 20'000);
    // Brackets, powers and negations nest one level per repetition, and "($B0;)" is a bracket that
    // refers to itself. They must end in an exception, not in an exhausted stack.
    for (const std::string& text : {Repeated("(", 20'000) + "1" + Repeated(")", 20'000), Repeated("1^", 20'000) + "1",
                                    Repeated("!", 20'000) + "x", std::string("($B0;)")})
        EXPECT_EQ(ErrorOf(text), "Expression is too long or too deeply nested");
}

TEST_F(ParserTest, ALentContextIsLiveAndGivenBackEvenAfterAnError) {
    const auto lent = std::make_shared<ExpressionContext>();
    const NumberExpression twice = _parser.ParseNumber("x * 2", lent);
    // Set after parsing: the expression reads the variable when it is evaluated, so 10 * 2 = 20.
    twice["x"].Set(10.0);
    EXPECT_EQ(twice.GetNumber(), 20);
    EXPECT_THROW(_parser.ParseNumber("(", lent), ParseException);
    // The failed parse must also give the parser its own context back, where x is 4 and not the
    // lent 10.
    EXPECT_EQ(_parser.ParseNumber("x").GetNumber(), 4);
}

// Takes a seed formula and makes one to eight random edits, each replacing up to two characters
// with a piece. About one text in 200 is then made very long or deeply nested.
std::string RandomFormula(RandomGenerator& random) {
    constexpr std::string_view Seeds[] = {"", "lastValue * pow(1.15, level - lastLevel)", "clamp(x / 2, 0, 1e5) + {c}",
                                          "not (x >= 3 or y) && z != -1"};
    // Includes a number too large for a double, one too large for 32 bits, placeholders with and
    // without an index, and a byte that is not valid UTF-8.
    constexpr std::string_view Pieces[] = {
        "(",     ")",    "{",     "}",  ",",    "+",    "-",    "*",    "/", "^",          " or ", "||", " xor ",
        " and ", "&&",   "==",    "!=", ">",    "<=",   "!",    "not ", " ", "x",          "1",    ".5", "1e999",
        "true",  "max(", "rand(", "$B", "$C0;", "$B0;", "$B1;", ";",    "$", "9999999999", "\xFF"};
    const auto pick = [&](const auto& list) { return list[random.Range(0, int(std::size(list)))]; };
    std::string text(pick(Seeds));
    for (int edits = random.Range(1, 8); edits > 0; --edits) {
        // The upper bound of Range is excluded, so the + 1 also allows the end of the text, where
        // the piece is appended.
        const auto place = std::size_t(random.Range(0, int(text.size()) + 1));
        text.replace(place, std::size_t(random.Range(0, 3)), pick(Pieces));
    }
    if (random.Range(0, 200) > 0)
        return text;
    const int count = random.Range(20, 2000);
    return random.Range(0, 2) ? Repeated("abs(", count) + text + Repeated(")", count)
                              : Repeated(pick(Pieces), count) + text;
}

TEST_F(ParserTest, AnyTextGivesAValueOrAParseException) {
    constexpr int Formulas = 100'000;
    // The fixed seed repeats the same formulas in each run, so a failure can be reproduced.
    RandomGenerator random(1);
    int values = 0;
    for (int i = 0; i < Formulas; ++i)
        values += int(ErrorOf(RandomFormula(random), i % 2 == 0).empty());
    // Were nearly all refused, or nearly none, the run would show little.
    EXPECT_GT(values, Formulas / 10);
    EXPECT_LT(values, Formulas * 9 / 10);
}

TEST_F(EngineTest, ContextTextsBecomeVariables) {
    const auto context = std::make_shared<DruneExpressionContext>();
    // A text that is no number or truth value is reported and gets no variable. The comma in
    // "1,040.5" separates thousands, and " true" is stored back in its normal form.
    context->_contextVars = {{"label", "abc"}, {"gold", "1,040.5"}, {"boss", " true"}};
    context->Initialize();
    EXPECT_TRUE(TakeError(R"(Can not parse context variable "label", value: "abc")"));
    EXPECT_FALSE(context->FindVariable("label"));
    EXPECT_EQ(context->_contextVars.At("boss"), "True");

    const auto prerequisiteOf = [&](const char* text) {
        return DruneExpressionExtensions::ParsePrerequisite(
            dynamic_cast<CompareStatement&>(*Parser().Parse(text, context).expressionTree));
    };
    const Prerequisite gold = prerequisiteOf("gold >= 100").value();
    EXPECT_EQ(std::tuple(gold.VarName, gold.VarValue, gold.CompValue), std::tuple("gold", 1040.5, 100.0));
    // Only a comparison with the variable on the left becomes a prerequisite, even though this one
    // means the same.
    EXPECT_FALSE(prerequisiteOf("100 <= gold"));
}

} // namespace

} // namespace Drune
