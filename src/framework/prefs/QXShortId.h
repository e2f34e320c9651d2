#pragma once

#include "engine/core/DateTime.h"

#include <span>
#include <vector>

namespace Drune {
using namespace Engine;

/// The player's id: a 40-bit time stamp and five random bytes as 16 base-32 characters, so that ids sort by age.
class QXShortId {
public:
    static std::string GetOrCreateUserId(bool pretty);
    /// The pretty form has four groups of four, joined by "-".
    static std::string Generate(bool pretty);
    /// Takes either form, as a person might type it.
    static std::optional<DateTime> TryGetCreationTimeUtc(std::string_view id);

    static std::string EncodeBase32Crockford(std::span<const std::uint8_t> data);
    static std::optional<std::vector<std::uint8_t>> TryDecodeBase32Crockford(std::string_view text);
    /// -1 for a character that is no digit.
    static int DecodeChar(char character);
    static std::uint64_t GetMillisSinceEpochClamped40();
};

} // namespace Drune
