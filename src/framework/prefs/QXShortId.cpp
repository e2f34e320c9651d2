/*
 * Makes the player's id, keeps it in the store and reads its creation time back. The milliseconds
 * since the start of 2025 fill the leading bytes, highest byte first, and entropy fills the
 * others. The digits of Alphabet ascend in character order, so ids of the same form compare as
 * text in the order of their stamps. Decoding runs the same path backwards and uses the stamp
 * bytes alone.
 */
#include "framework/prefs/QXShortId.h"

#include "engine/core/Host.h"
#include "engine/core/Strings.h"
#include "engine/store/Store.h"

namespace Drune {
namespace {

constexpr std::string_view Alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr std::string_view PrefsKey = "QX.UserId";
constexpr int BitsPerDigit = 5;
constexpr int BitsPerByte = 8;
constexpr unsigned DigitMask = (1U << BitsPerDigit) - 1;
constexpr std::size_t StampBytes = 5;
constexpr std::size_t IdBytes = 10;
// Ten bytes are 80 bits, which make exactly 16 digits of 5 bits with no padding.
constexpr std::size_t IdLength = 16;
// 2^40 - 1 milliseconds, or about 34.8 years after the epoch; later stamps stay at this value.
constexpr std::int64_t MaxStamp = (std::int64_t(1) << StampBytes * BitsPerByte) - 1;

DateTime Epoch() {
    return DateTime::FromDate(2025, 1, 1, DateTimeKind::Utc);
}

std::string Grouped(const std::string& id) {
    return Join({id.substr(0, 4), id.substr(4, 4), id.substr(8, 4), id.substr(12)}, "-");
}

} // namespace

// The argument matters only when the id is created; afterwards the stored form is returned,
// whichever was asked for.
std::string QXShortId::GetOrCreateUserId(bool pretty) {
    if (!Store::HasKey(PrefsKey)) {
        Store::SetString(PrefsKey, Generate(pretty));
        Store::Save();
    }
    return Store::GetString(PrefsKey);
}

std::string QXShortId::Generate(bool pretty) {
    std::array<std::uint8_t, IdBytes> bytes{};
    const std::uint64_t stamp = GetMillisSinceEpochClamped40();
    // The shifts are 32, 24, 16, 8 and 0, which puts the highest byte first, as sorting needs.
    for (std::size_t i = 0; i < StampBytes; ++i)
        bytes[i] = std::uint8_t(stamp >> (StampBytes - 1 - i) * BitsPerByte);
    Host::Current().FillWithEntropy(std::span(bytes).subspan(StampBytes));
    const std::string id = EncodeBase32Crockford(bytes);
    return pretty ? Grouped(id) : id;
}

std::optional<DateTime> QXShortId::TryGetCreationTimeUtc(std::string_view id) {
    const std::string digits(Trim(ReplaceAll(id, "-", "")));
    const auto bytes = TryDecodeBase32Crockford(digits);
    // The decoder accepts any length, so the digit count is checked here; it also guarantees the
    // stamp bytes read below.
    if (digits.size() != IdLength || !bytes)
        return std::nullopt;
    std::int64_t stamp = 0;
    for (std::uint8_t byte : std::span(*bytes).first(StampBytes))
        stamp = stamp << BitsPerByte | byte;
    return Epoch() + TimeSpan(stamp * TimeSpan::TicksPerMillisecond);
}

std::string QXShortId::EncodeBase32Crockford(std::span<const std::uint8_t> data) {
    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (std::uint8_t byte : data) {
        // Used bits are not cleared: the mask hides them until they fall off the top of the
        // unsigned value. At most 12 bits are still needed at a time.
        bits = bits << BitsPerByte | byte;
        for (waiting += BitsPerByte; waiting >= BitsPerDigit; waiting -= BitsPerDigit)
            text += Alphabet[bits >> (waiting - BitsPerDigit) & DigitMask];
    }
    // Left-over bits are padded with zeros on the right: the byte 0xFF gives 11111 and 111, padded
    // to 11100, hence "ZW".
    if (waiting > 0)
        text += Alphabet[bits << (BitsPerDigit - waiting) & DigitMask];
    return text;
}

std::optional<std::vector<std::uint8_t>> QXShortId::TryDecodeBase32Crockford(std::string_view text) {
    if (text.empty() || std::ranges::any_of(text, [](char character) { return DecodeChar(character) < 0; }))
        return std::nullopt;
    std::vector<std::uint8_t> data;
    unsigned bits = 0;
    int waiting = 0;
    for (char character : text) {
        bits = bits << BitsPerDigit | unsigned(DecodeChar(character));
        // Fewer than 8 bits left at the end are dropped as padding, so "ZW" gives back the single
        // byte 0xFF.
        for (waiting += BitsPerDigit; waiting >= BitsPerByte; waiting -= BitsPerByte)
            data.push_back(std::uint8_t(bits >> (waiting - BitsPerByte)));
    }
    return data;
}

int QXShortId::DecodeChar(char character) {
    const char letter = ToUpper({&character, 1}).front();
    if (letter == 'O')
        return 0;
    if (letter == 'I' || letter == 'L')
        return 1;
    const std::size_t value = Alphabet.find(letter);
    return value == Alphabet.npos ? -1 : int(value);
}

std::uint64_t QXShortId::GetMillisSinceEpochClamped40() {
    const std::int64_t milliseconds = (DateTime::UtcNow() - Epoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    // A clock set before 2025 gives 0 rather than a negative number that would wrap around.
    return std::uint64_t(std::clamp<std::int64_t>(milliseconds, 0, MaxStamp));
}

} // namespace Drune
