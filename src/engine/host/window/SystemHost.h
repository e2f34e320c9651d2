#pragma once

#include "engine/core/Host.h"
#include "engine/host/OpenAlDevice.h"
#include "engine/host/Rumble.h"
#include "engine/host/TemporaryFolder.h"

namespace Engine {

/// The real device: its clock, language, network, chance and folders. The log goes to standard error.
class SystemHost : public Host {
public:
    SystemHost(std::filesystem::path contentFolder, const std::string& dataFolderName);

    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetMinutes() const override;
    std::string Language() const override;
    bool IsInternetReachable() const override;
    std::uint64_t RandomSeed() const override { return _seed; }
    void FillWithEntropy(std::span<std::uint8_t> bytes) override;
    void WriteLog(LogLevel level, std::string_view line) override;
    OpenAlDevice& Audio() override { return _speakers; }
    void PlayHaptic(HapticPreset preset) override { _rumble.Play(preset); }
    Vec2i ScreenSize() const override { return _screenSize; }
    std::filesystem::path DataFolder() const override { return _dataFolder; }
    std::vector<std::filesystem::path> ContentFolders() const override { return {_contentFolder}; }

    void SetScreenSize(Vec2i size) { _screenSize = size; }

private:
    /// Where the player's own cannot be made, a temporary one lets the game be played all the same.
    std::filesystem::path ChooseDataFolder(const std::string& name);

    std::filesystem::path _contentFolder;
    std::optional<TemporaryFolder> _standInFolder;
    std::filesystem::path _dataFolder;
    std::uint64_t _seed = 0;
    Vec2i _screenSize{1};
    OpenAlDevice _speakers;
    Rumble _rumble;
};

} // namespace Engine
