/*
 * Plays a script's lines in order and stops at the first that fails. Launching, quitting and
 * killing are handled here, on the game's process; other lines go to the stage of this process, to
 * the running game, or to both. Exceptions from a line end in Attempt, which prints the report and
 * turns them into false.
 */
#include "playtest/Runner.h"

#include "engine/core/Strings.h"
#include "playtest/Commands.h"
#include "playtest/Dump.h"

#include <algorithm>

namespace Playtest {

namespace {

constexpr std::size_t LogLinesInReport = 15;

} // namespace

// Members are initialised in the order of their declaration, so _script is filled before _stage
// asks it for the awaited texts. The parameter has been moved from by then.
Runner::Runner(std::vector<Guide> guides, const HeadlessDevice& device, Script script)
    : _guides(std::move(guides)), _script(std::move(script)), _stage(device, _script.AwaitedLogTexts()),
      _nextSeed(device.Seed) {}

// A game still running at the end is quit as a step of its own, so that a failure while quitting
// fails the script. Some line must have launched it, so Lines.back() exists.
bool Runner::Play() {
    for (const Script::Line& line : _script.Lines)
        if (!Attempt(line, [&] { RunLine(line.Text); }))
            return false;
    return !_process.IsRunning() ||
           Attempt({_script.Lines.back().Number, "(quitting after the last line)"}, [this] { _process.Quit(); });
}

void Runner::RunLine(const std::string& line) {
    Words words(line);
    if (words.TakeIf("launch"))
        Launch(words);
    else if (words.TakeIf("quit"))
        GameToEnd(words).Quit();
    else if (words.TakeIf("kill"))
        GameToEnd(words).Kill();
    else
        RunOnStage(line);
}

// A device command runs here even during a game, so that later launches inherit its effect, and
// then again in the game, which has its own copy of the stage. Other commands run here only when
// no game does.
void Runner::RunOnStage(const std::string& line) {
    Words words(line);
    if (TakeCommand(words).Where == Command::Scope::Device || !_process.IsRunning())
        RunCommand(_stage, line);
    if (_process.IsRunning())
        _process.Run(line);
}

// The scene is looked up before the running game is quit, so an unknown name leaves that game up
// for the dump. The first launch gets the device's seed itself, and each later one the first
// number drawn from the seed before it, so a whole script repeats exactly.
void Runner::Launch(Words& words) {
    // A bare launch starts the program of the latest one again.
    const std::string scene = words.IsEmpty() ? std::string() : words.Take("SCENE");
    words.ExpectEnd();
    const Guide& guide = scene.empty() ? (_stage.Playing ? *_stage.Playing : _guides.front()) : GuideOwning(scene);
    GameDefinition game = guide.Game;
    if (!scene.empty())
        game.FirstScene = scene;
    // Set before the launch, because the new process inherits the stage as it is at that moment.
    _stage.Playing = &guide;
    if (_process.IsRunning())
        _process.Quit();
    // As on a real device, no two launches draw the same numbers or identifiers.
    _process.Launch(game, std::exchange(_nextSeed, RandomGenerator(_nextSeed).Next()));
}

// The reference points into _guides, and _stage.Playing keeps its address, so the vector must not
// change after construction.
const Guide& Runner::GuideOwning(const std::string& scene) const {
    const auto guide = std::ranges::find_if(_guides, [&scene](const Guide& each) { return each.Owns(scene); });
    if (guide == _guides.end())
        Fail("no program has the scene {}", Quoted(scene));
    return *guide;
}

GameProcess& Runner::GameToEnd(const Words& words) {
    words.ExpectEnd();
    if (!_process.IsRunning())
        Fail("no game is running");
    return _process;
}

bool Runner::Attempt(const Script::Line& line, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        // Output buffered so far must come out before the report on the other stream.
        std::fflush(stdout);
        fmt::print(stderr, "{}:{}: {}\nFAILED at line {}: {}\n", _script.Name, line.Number, line.Text, line.Number,
                   error.what());
        fmt::print(stderr, "--- end of the log\n{}", DumpLog(_stage, LogLinesInReport));
        fmt::print(stderr, "--- dump\n{}", _process.IsRunning() ? _process.Dump() : "no game is running\n");
        return false;
    }
}

} // namespace Playtest
