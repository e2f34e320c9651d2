/*
 * Runs the game frame by frame on a headless host and journals its log lines, reports and sounds.
 * Frames pass through Step, which picks the timed or the plain way, notes new sounds and then
 * fails on an unexpected error. Waiting and returning from the background are built on it. The
 * host exists from the start, while the application lasts from StartGame to EndGame.
 */
#include "playtest/Stage.h"

#include "engine/core/Time.h"
#include "engine/host/Heaps.h"
#include "engine/host/LogText.h"
#include "engine/scene/Scenes.h"
#include "engine/store/StoreFile.h"
#include "publisher/local/Answers.h"
#include "publisher/local/ReportLog.h"

namespace Playtest {

namespace {

// Rounds up to whole frames at 60 a second: 0.51 seconds is 30.6 and gives 31. The small deduction
// keeps a product just above a whole number from costing a frame more.
std::int64_t FramesIn(double seconds) {
    return std::int64_t(std::ceil(seconds * 60.0 - 0.001));
}

} // namespace

void Stage::JournalingHost::WriteLog(LogLevel level, std::string_view line) {
    // A report line is journalled twice: whole as a log line, and without its prefix as a report.
    _journal.Add(level == LogLevel::Error ? Journal::Kind::Error : Journal::Kind::Log, LogText(level, line));
    if (const std::string_view prefix = Publisher::ReportLog::LinePrefix; line.starts_with(prefix))
        _journal.Add(Journal::Kind::Report, std::string(line.substr(prefix.size())));
}

Stage::Stage(const HeadlessDevice& device, std::vector<std::string> expectedErrors)
    : History(std::move(expectedErrors)), _host(std::in_place, device, History) {
    Publisher::Answers::Advert = Publisher::Answers::Purchase = Publisher::Answer::Ok;
}

void Stage::StartGame(const GameDefinition& game, std::uint64_t seed) {
    // A copy, because emplace below destroys the host that holds the device. Chance is seeded with
    // a number drawn from the seed, so it does not start from the game's own.
    HeadlessDevice device = Device();
    device.Seed = seed;
    Chance = RandomGenerator(RandomGenerator(seed).Next());
    _application.emplace(_host.emplace(device, History));
    game.Launch();
    Step();
}

void Stage::EndGame() {
    _application->Quit();
    _application.reset();
    _screen.reset();
    // Comes last to catch sounds played while quitting; the host outlives the application, so its
    // list is still there.
    NoteSounds();
}

void Stage::RequireGame() const {
    if (!HasGame())
        Fail("no game is running: launch comes first");
}

void Stage::Step() {
    RequireGame();
    if (Timing)
        StepTimed();
    else
        StepGame();
    NoteSounds();
    History.FailOnUnexpectedError();
}

/// As the window does.
void Stage::StepGame() {
    _application->Step(Time::FrameStep);
    ReturnFreePagesNowAndThen();
}

void Stage::StepTimed() {
    // Fetched before the clock starts, so that creating the screen is not charged to the first
    // frame.
    OffscreenScreen* screen = Timing->Draws() ? &Screen() : nullptr;
    Timing->BeginFrame();
    StepGame();
    if (screen && !Scenes::HasJustChanged())
        screen->DrawFrame();
    Timing->EndFrame(screen ? screen->DrawCallCount() : 0);
}

void Stage::Wait(double seconds) {
    RequireGame();
    WaitUntil([] { return false; }, seconds);
}

bool Stage::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame and once after the last: 0.05 seconds allow 3
    // frames and 4 tests. One that already holds costs no frame.
    for (std::int64_t frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void Stage::Background(double seconds) {
    RequireGame();
    // Focus goes before the pause and returns after it, and the time is skipped in between, while
    // the game is paused.
    _application->SetFocused(false);
    _application->SetPaused(true);
    Pointer.Forget();
    Time::SkipRealTime(seconds);
    _application->SetPaused(false);
    _application->SetFocused(true);
    Step();
}

void Stage::Screenshot(const std::filesystem::path& png) {
    RequireGame();
    if (png.has_parent_path())
        std::filesystem::create_directories(png.parent_path());
    Screen().SaveScreenshot(png);
}

const Store::Values& Stage::StoredValues() {
    // The values from disk are kept in a member because a reference is returned; the next call
    // without a game overwrites them.
    return HasGame() ? Store::All() : _valuesOnDisk = StoreFile(Device().DataFolder).Peek();
}

void Stage::NoteSounds() {
    const auto& played = _host->Speakers.Played;
    // The sounds already journalled tell where to go on: with 3 noted and 5 played, entries 3 and
    // 4 are added. This needs the two lists to start out empty together.
    for (std::size_t i = History.Of(Journal::Kind::Sound).size(); i < played.size(); ++i)
        History.Add(Journal::Kind::Sound, played[i].Clip.Name());
}

} // namespace Playtest
