#pragma once

#include "engine/Application.h"
#include "engine/host/GameDefinition.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/gl/OffscreenScreen.h"
#include "engine/store/FolderLock.h"
#include "engine/store/Store.h"
#include "playtest/Finger.h"
#include "playtest/Guide.h"
#include "playtest/Journal.h"
#include "playtest/Stopwatch.h"

namespace Playtest {

/// The pretended device, and the game on it. The script's process has a stage without a game; each launch inherits a
/// copy and starts the game there.
class Stage {
public:
    Stage(const HeadlessDevice& device, std::vector<std::string> expectedErrors);

    void StartGame(const GameDefinition& game, std::uint64_t seed);
    void EndGame();
    bool HasGame() const { return _application.has_value(); }
    /// Fails when there is none.
    void RequireGame() const;

    /// One frame. Fails on an unexpected error in the log.
    void Step();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void Background(double seconds);
    void Screenshot(const std::filesystem::path& png);

    HeadlessDevice& Device() { return _host->Device; }
    std::int64_t Clock() const { return _host->UtcMilliseconds(); }
    void SetClock(std::int64_t utcMilliseconds) { Device().StartUtcMilliseconds += utcMilliseconds - Clock(); }
    /// The running game's values, or else those on disk.
    const Store::Values& StoredValues();

    Journal History;
    Finger Pointer{*this};
    /// For players that improvise; the game's own random numbers stay untouched.
    RandomGenerator Chance;
    /// While it is set, it times every frame.
    std::optional<Stopwatch> Timing;
    /// The program of the latest launch.
    const Guide* Playing = nullptr;
    /// Holds the data folder as another copy of the game would.
    std::optional<FolderLock> OtherCopy;

private:
    class JournalingHost : public HeadlessHost {
    public:
        JournalingHost(const HeadlessDevice& device, Journal& journal) : HeadlessHost(device), _journal(journal) {}
        void WriteLog(LogLevel level, std::string_view line) override;

    private:
        Journal& _journal;
    };

    OffscreenScreen& Screen() { return _screen ? *_screen : _screen.emplace(); }
    void StepGame();
    void StepTimed();
    void NoteSounds();

    std::optional<JournalingHost> _host;
    std::optional<OffscreenScreen> _screen;
    std::optional<Application> _application;
    Store::Values _valuesOnDisk;
};

} // namespace Playtest
