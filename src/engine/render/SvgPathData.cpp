/*
 * Checks path data and point lists without drawing them, and describes the first fault or returns
 * nothing. A Reader walks the text once, skipping separators before each item. FindFault() takes a
 * command letter, looks up how many numbers it needs and takes groups of that many while numbers
 * follow. The messages rely on the reader standing at the offending character.
 */
#include "engine/render/SvgPathData.h"

#include <fmt/format.h>

#include <cctype>

namespace Engine::SvgPathData {
namespace {

/// Reads path data by the grammar of SVG: numbers, flags and command letters, with spaces and commas between.
class Reader {
public:
    // Refers to the text without copying it, so the text must outlive the reader.
    explicit Reader(std::string_view data) : _data(data) {}

    void SkipSeparators() {
        while (_at < _data.size() && (std::isspace(Byte()) || _data[_at] == ','))
            ++_at;
    }
    bool AtEnd() {
        SkipSeparators();
        return _at == _data.size();
    }
    // Looks at one character without taking it, so a lone "-" passes here and fails in
    // TakeNumber().
    bool AtNumber() {
        SkipSeparators();
        return _at < _data.size() && (std::isdigit(Byte()) || Contains("+-.", _data[_at]));
    }
    /// A command letter, or 0 when there is none here.
    char TakeCommand() {
        SkipSeparators();
        const char letter = _at < _data.size() ? _data[_at] : '\0';
        if (!std::isalpha(static_cast<unsigned char>(letter)))
            return '\0';
        ++_at;
        return letter;
    }
    // Takes the longest number it can, so no separator is needed: "10-5" is 10 and -5, and "1.5.5"
    // is 1.5 and .5. Digits may be missing on one side of the point but not on both.
    bool TakeNumber() {
        SkipSeparators();
        const std::size_t start = _at;
        TakeSign();
        const std::size_t whole = TakeDigits();
        const std::size_t fraction = _at < _data.size() && _data[_at] == '.' ? (++_at, TakeDigits()) : 0;
        if (whole + fraction == 0) {
            // Steps back over a sign or point, so that the message names where the number should
            // have begun.
            _at = start;
            return false;
        }
        if (_at < _data.size() && (_data[_at] == 'e' || _data[_at] == 'E')) {
            ++_at;
            TakeSign();
            if (TakeDigits() == 0)
                return false;
        }
        return true;
    }
    /// An arc's flags are single digits, and may touch what follows.
    bool TakeFlag() {
        // In "a5 5 0 01 10 10" the "01" is two flags; read as a number it would swallow both.
        SkipSeparators();
        if (_at == _data.size() || (_data[_at] != '0' && _data[_at] != '1'))
            return false;
        ++_at;
        return true;
    }
    std::string Here() const {
        // Positions in messages count from 1.
        return _at < _data.size() ? fmt::format("\"{}\" at {}", _data[_at], _at + 1) : "the end";
    }

private:
    static bool Contains(std::string_view set, char byte) { return set.find(byte) != set.npos; }
    // The character functions of the C library need a value that is not negative, which a plain
    // char may be.
    unsigned char Byte() const { return static_cast<unsigned char>(_data[_at]); }
    void TakeSign() {
        if (_at < _data.size() && Contains("+-", _data[_at]))
            ++_at;
    }
    std::size_t TakeDigits() {
        const std::size_t start = _at;
        while (_at < _data.size() && std::isdigit(Byte()))
            ++_at;
        return _at - start;
    }

    std::string_view _data;
    std::size_t _at = 0;
};

/// How many numbers one use of the command takes; -1 for a letter that is no command.
int ArgumentsOf(char command) {
    switch (std::tolower(static_cast<unsigned char>(command))) {
    case 'z': return 0;
    case 'h':
    case 'v': return 1;
    case 'm':
    case 'l':
    case 't': return 2;
    case 's':
    case 'q': return 4;
    case 'c': return 6;
    case 'a': return 7;
    default: return -1;
    }
}

bool TakeArguments(Reader& reader, char command, int count) {
    const bool isArc = std::tolower(static_cast<unsigned char>(command)) == 'a';
    // An arc's numbers are two radii, a rotation, two flags and an end point, so the flags are at
    // 3 and 4.
    for (int i = 0; i < count; ++i)
        if (!(isArc && (i == 3 || i == 4) ? reader.TakeFlag() : reader.TakeNumber()))
            return false;
    return true;
}

} // namespace

std::optional<std::string> FindFault(std::string_view data) {
    Reader reader(data);
    for (bool isFirst = true; !reader.AtEnd(); isFirst = false) {
        // Noted before the command is taken, as that moves the reader past the letter.
        const std::string where = reader.Here();
        const char command = reader.TakeCommand();
        const int count = ArgumentsOf(command);
        // Also catches a character that is no letter: TakeCommand() gives 0 for it, which has no
        // argument count.
        if (count < 0)
            return fmt::format("the path data has no command at {}", where);
        if (isFirst && std::tolower(static_cast<unsigned char>(command)) != 'm')
            return "the path data does not begin with a move";
        do {
            if (!TakeArguments(reader, command, count))
                return fmt::format("the path data's \"{}\" needs {} numbers before {}", command, count, reader.Here());
        } while (count > 0 && reader.AtNumber());
    }
    return std::nullopt;
}

std::optional<std::string> FindFaultInPoints(std::string_view points) {
    Reader reader(points);
    int count = 0;
    for (; !reader.AtEnd(); ++count)
        if (!reader.TakeNumber())
            return fmt::format("the points hold something else than numbers at {}", reader.Here());
    // Points are pairs, so "0,0 10,0 10" with its five numbers is refused, while an empty list
    // passes.
    if (count % 2 != 0)
        return "the points hold an odd count of numbers";
    return std::nullopt;
}

} // namespace Engine::SvgPathData
