#pragma once

#include "engine/core/Host.h"
#include "engine/core/Random.h"
#include "engine/host/RecordingAudioDevice.h"

namespace Engine {

struct LogLine {
    LogLevel Level;
    std::string Text;
};

/// What a headless host pretends about its device. Any of it may be changed while the game runs.
struct HeadlessDevice {
    /// The clock when the application started; from then on it follows the engine's real time.
    std::int64_t StartUtcMilliseconds = 1773136800000; // 2026-03-10 10:00 UTC
    int UtcOffsetMinutes = 0;
    std::string Language = "EN";
    bool IsInternetReachable = true;
    std::uint64_t Seed = 1;
    Vec2i ScreenSize{540, 960};
    std::filesystem::path DataFolder;
    std::vector<std::filesystem::path> ContentFolders;
};

/// A host without window, speakers or wall clock: with the same seed and input a run repeats exactly.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessDevice device) : Device(std::move(device)), _entropy(~Device.Seed) {}

    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetMinutes() const override { return Device.UtcOffsetMinutes; }
    std::string Language() const override { return Device.Language; }
    bool IsInternetReachable() const override { return Device.IsInternetReachable; }
    std::uint64_t RandomSeed() const override { return Device.Seed; }
    void FillWithEntropy(std::span<std::uint8_t> bytes) override;
    void WriteLog(LogLevel level, std::string_view line) override { Lines.push_back({level, std::string(line)}); }
    AudioDevice& Audio() override { return Speakers; }
    void PlayHaptic(HapticPreset preset) override { Haptics.push_back(preset); }
    Vec2i ScreenSize() const override { return Device.ScreenSize; }
    std::filesystem::path DataFolder() const override { return Device.DataFolder; }
    std::vector<std::filesystem::path> ContentFolders() const override { return Device.ContentFolders; }

    HeadlessDevice Device;
    std::vector<LogLine> Lines;
    RecordingAudioDevice Speakers;
    std::vector<HapticPreset> Haptics;

private:
    RandomGenerator _entropy;
};

} // namespace Engine
