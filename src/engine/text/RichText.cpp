/*
 * Turns UTF-8 text into characters with their styles. The text is a view that is eaten from the
 * front: each step takes either a whole valid tag or one character, and what is not a valid tag
 * stays as ordinary text. The tag reader keeps a separate stack for each kind of style, and a
 * character copies the innermost values when it is added, so different kinds may be closed in any
 * order. Stripping tags and cutting a text use the same reader, so they agree on what a tag is.
 */
#include "engine/text/RichText.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;
constexpr char32_t ObjectCharacter = 0xFFFC;

/// Light enough to read inside the ink outline.
constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"black", Colors::Black},        {"white", Colors::White},         {"grey", Color::Hex(0xb9c4d8)},
    {"red", Color::Hex(0xf0524f)},   {"green", Color::Hex(0x6fdc6a)},  {"blue", Color::Hex(0x55b6ff)},
    {"cyan", Color::Hex(0x5ff0ff)},  {"yellow", Color::Hex(0xffc531)}, {"orange", Color::Hex(0xff9a3d)},
    {"purple", Color::Hex(0xc584ff)}};

// Needs a text that is not empty, and takes at least one byte. The leading ones of the first byte
// give the length: for C3 A9 there are 2, the lead's own bits are 3, and 3 shifted by six bits
// with hex 29 added is E9, an é. ASCII has none and skips the loop.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = std::uint8_t(text.front());
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 1 || length > 4)
        return ReplacementCharacter;
    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that does not fit is left in place, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return ReplacementCharacter;
        code = code << 6 | char32_t(text.front() & 0x3F);
    }
    return code <= 0x10FFFF ? code : ReplacementCharacter;
}

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors)
        if (name == value)
            return color;
    return Color::Parse(value);
}

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseEms(std::string_view value, float fontSize) {
    // The number ends at the first e or percent sign, so "1e3" is refused for its unit "e3".
    const std::size_t unitStart = std::min(value.find_first_of("e%"), value.size());
    const std::string_view unit = value.substr(unitStart);
    const std::optional<float> number = ParseFloat(value.substr(0, unitStart));
    if (!number || !std::isfinite(*number) || !(unit.empty() || unit == "em" || unit == "%"))
        return std::nullopt;
    // With a font size of 40, "0.5em", "50%" and "20" all give 0.5.
    return *number / (unit == "em" ? 1.f : unit == "%" ? 100.f : fontSize);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    const std::optional<float> ems = ParseEms(value, fontSize);
    // A sign makes the value a change from the full size: "-25%" gives 0.75, just as "75%" does.
    // The result stops at 0.
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    return ems ? std::optional(std::max(0.f, isRelative ? 1.f + *ems : *ems)) : std::nullopt;
}

/// The values of one kind of tag that are open, the innermost last.
template <class T>
class OpenTags {
public:
    std::optional<T> Innermost() const { return _values.empty() ? std::nullopt : std::optional<T>(_values.back()); }

    // No value means that the tag could not be read; nothing is opened, and the tag is then shown
    // as text.
    bool Open(std::optional<T> value) {
        if (value)
            _values.push_back(*value);
        return value.has_value();
    }

    // True even with nothing open, so a stray closing tag is removed from the text and has no
    // other effect.
    bool Close() {
        if (!_values.empty())
            _values.pop_back();
        return true;
    }

private:
    std::vector<T> _values;
};

class TagReader {
public:
    explicit TagReader(float fontSize) : _fontSize(fontSize) {}

    /// Removes a valid tag from the front of the text, if one stands there.
    bool TakeTag(std::string_view& text) {
        // A second '<' before the '>' ends the attempt: in "<<b>" the first sign is text and the
        // tag follows.
        const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
        if (end == text.npos || text[end] != '>' || !Apply(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    void Add(char32_t code, std::optional<int> sprite = {}) {
        // The innermost size replaces the outer one and is not multiplied by it: 50% inside 50% is
        // still 0.5.
        const TextStyle style{_colors.Innermost(), _scales.Innermost().value_or(1.f), _rises.Innermost().value_or(0.f),
                              _bolds.Innermost().has_value()};
        Characters.push_back({code, style, sprite});
    }

    std::vector<Character> Characters;

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        if (const std::size_t equals = tag.find('='); equals != tag.npos)
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        return tag == "b" && _bolds.Open(true);
    }

    bool Open(std::string_view name, std::string_view value) {
        return (name == "sprite" && AddSprite(ParseInt(value))) ||
               (name == "color" && _colors.Open(ParseColor(value))) ||
               (name == "size" && _scales.Open(ParseScale(value, _fontSize))) ||
               (name == "voffset" && _rises.Open(ParseEms(value, _fontSize)));
    }

    bool Close(std::string_view name) {
        return (name == "color" && _colors.Close()) || (name == "size" && _scales.Close()) ||
               (name == "voffset" && _rises.Close()) || (name == "b" && _bolds.Close());
    }

    bool AddSprite(std::optional<int> index) {
        if (index)
            Add(ObjectCharacter, index);
        return index.has_value();
    }

    float _fontSize;
    OpenTags<Color> _colors;
    OpenTags<float> _scales;
    OpenTags<float> _rises;
    OpenTags<bool> _bolds;
};

} // namespace

std::vector<Character> ParseRichText(std::string_view text, float fontSize) {
    // Lengths without a unit are divided by this, so it must not be 0.
    TagReader reader(fontSize > 0.f ? fontSize : 1.f);
    reader.Characters.reserve(text.size());
    while (!text.empty())
        if (!reader.TakeTag(text))
            reader.Add(TakeCodePoint(text));
    return std::move(reader.Characters);
}

std::vector<Character> ParsePlainText(std::string_view text) {
    std::vector<Character> characters;
    while (!text.empty())
        characters.push_back({TakeCodePoint(text)});
    return characters;
}

std::string WithoutTags(std::string_view text) {
    // The font size scales values but does not decide whether a tag is valid, so any positive one
    // serves.
    TagReader reader(1.f);
    std::string plain;
    while (!text.empty()) {
        if (!reader.TakeTag(text)) {
            // Copied byte by byte, so characters of several bytes and malformed ones come through
            // unchanged.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

// Gives the longest start of the text that shows at most `count` characters. Tags are kept whole,
// and those right after the last character are included: with a count of 2, "<b>ab</b>c" gives
// "<b>ab</b>".
std::string RichTextPrefix(std::string_view text, std::size_t count) {
    TagReader reader(1.f);
    const std::string_view whole = text;
    while (!text.empty()) {
        std::string_view rest = text;
        if (reader.TakeTag(rest)) {
            // Only a sprite can push the number over the limit here. It is left out, since `text`
            // has not moved past it.
            if (reader.Characters.size() > count)
                break;
        } else if (reader.Characters.size() < count) {
            reader.Add(TakeCodePoint(rest));
        } else {
            break;
        }
        text = rest;
    }
    return std::string(whole.substr(0, whole.size() - text.size()));
}

} // namespace Engine
