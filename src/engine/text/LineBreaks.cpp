/*
 * Sorts characters by code and decides from two neighbours alone where a line may end. The bans
 * are tested first and outweigh every permission.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace Engine {
namespace {

constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t ZeroWidthSpace = 0x200B;

constexpr std::u32string_view NeverStartLine = U"!%),.:;?]}…»、。〉》」』】〕々ー・！％），．：；？～"
                                               U"ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view NeverEndLine = U"([{«〈《「『【〔（";
constexpr std::u32string_view ThaiSyllableStarts = U"เแโใไ";
constexpr std::u32string_view ThaiSyllableEnds = U"ะำๆฯ";

bool IsAmong(char32_t code, std::u32string_view codes) {
    return codes.find(code) != codes.npos;
}

bool IsBetween(char32_t code, char32_t first, char32_t last) {
    return code >= first && code <= last;
}

bool IsChineseOrJapanese(char32_t code) {
    return IsBetween(code, 0x2E80, 0x30FF) || IsBetween(code, 0x3400, 0x9FFF) || IsBetween(code, 0xF900, 0xFAFF) ||
           IsBetween(code, 0xFF00, 0xFF60);
}

bool IsThaiSyllableBoundary(char32_t before, char32_t after) {
    // Either a vowel written ahead of its consonant follows, or a sign that ends a syllable stands
    // before a consonant.
    return (IsBetween(before, U'ก', U'๛') && IsAmong(after, ThaiSyllableStarts)) ||
           (IsAmong(before, ThaiSyllableEnds) && IsBetween(after, U'ก', U'ฮ'));
}

bool IsHyphenInWord(char32_t before, char32_t after) {
    // Digits lie below 'A', so "well-known" may break after the hyphen while "-5" stays whole.
    return before == U'-' && after >= U'A';
}

} // namespace

bool IsSpace(char32_t code) {
    return IsAmong(code, U" \t\u00A0\u2009\u202F\u3000");
}

bool IsInvisible(char32_t code) {
    // A line feed counts as invisible; a tab does not, since it is a space.
    return (code < U' ' && code != U'\t') || IsBetween(code, ZeroWidthSpace, 0x200F) ||
           IsBetween(code, 0x202A, 0x202E) || IsBetween(code, 0xFE00, 0xFE0F) || code == 0xFEFF;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so a run of spaces stays whole at the end of the upper line.
    if (IsSpace(after) || IsAmong(after, NeverStartLine) || IsAmong(before, NeverEndLine))
        return false;
    // A no-break space has the width of a space but gives no permission by itself.
    return (IsSpace(before) && before != NoBreakSpace) || before == ZeroWidthSpace || IsHyphenInWord(before, after) ||
           IsChineseOrJapanese(before) || IsChineseOrJapanese(after) || IsThaiSyllableBoundary(before, after);
}

} // namespace Engine
