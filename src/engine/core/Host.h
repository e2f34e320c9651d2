#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class AudioDevice;
enum class HapticPreset;

/// The outside world. Nothing else in a game reads a clock, the locale or a source of chance.
class Host {
public:
    /// Throws when no host exists.
    static Host& Current();
    static bool Exists();

    /// A host is the current one for as long as it lives.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// How far the device's time zone is ahead of UTC.
    virtual int UtcOffsetMinutes() const = 0;
    /// The device's language as an upper-case tag: "DE", "ZH-TW".
    virtual std::string Language() const = 0;
    virtual bool IsInternetReachable() const = 0;

    virtual std::uint64_t RandomSeed() const = 0;
    /// Bytes for identifiers: from the system's cryptographic generator, or from the seed when headless.
    virtual void FillWithEntropy(std::span<std::uint8_t> bytes) = 0;

    virtual void WriteLog(LogLevel level, std::string_view line) = 0;

    virtual AudioDevice& Audio() = 0;
    virtual void PlayHaptic(HapticPreset preset) = 0;

    /// The size in pixels of the area that the game draws on.
    virtual Vec2i ScreenSize() const = 0;
    /// Where the player's files live.
    virtual std::filesystem::path DataFolder() const = 0;
    /// Where content is looked for; of two files with one name the earlier folder's wins.
    virtual std::vector<std::filesystem::path> ContentFolders() const = 0;
};

} // namespace Engine
