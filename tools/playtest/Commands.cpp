/*
 * Turns one line of a playtest script into an action on the stage. The first word picks an entry
 * from the table, and its handler takes the words it knows from the same Words object; whatever is
 * left over is an error. Handlers report trouble with Fail, and after a command has run, the
 * stage's history is also asked about unexpected errors.
 */
#include "playtest/Commands.h"

#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Strings.h"
#include "playtest/Clock.h"
#include "playtest/Condition.h"
#include "playtest/Dump.h"
#include "playtest/Monkey.h"
#include "playtest/Proofread.h"
#include "publisher/local/Answers.h"

namespace Playtest {

namespace {

constexpr double DefaultPatienceSeconds = 60.0;

Target TakeTarget(Stage& stage, Words& words) {
    stage.RequireGame();
    return TargetName(words).Find();
}

void WriteStore(Stage& stage, Words& words) {
    if (stage.HasGame())
        Fail("the game is running: store comes before a launch");
    // Both words are read before the store is opened, so a malformed line leaves it alone.
    const std::string key = words.Take("KEY");
    const Store::Value value = words.TakeValue();
    Store::Open(stage.Device().DataFolder);
    Store::Set(key, value);
    Store::Close();
    // The results of Set and Close are not looked at, so the value is read back through the stage
    // to see that it was kept.
    if (const Store::Values& stored = stage.StoredValues(); !stored.contains(key) || stored.at(key) != value)
        Fail("the store could not be written");
}

/// With `right` or `middle` after the target, that button clicks there.
void Tap(Stage& stage, Words& words) {
    const Target target = TakeTarget(stage, words);
    if (words.TakeIf("right"))
        stage.Pointer.Click(target, Input::PointerButton::Right);
    else if (words.TakeIf("middle"))
        stage.Pointer.Click(target, Input::PointerButton::Middle);
    else
        stage.Pointer.Tap(target);
}

/// `wheel NOTCHES [TARGET]`: towards the user when negative; over the finger's place when no target is named.
void TurnWheel(Stage& stage, Words& words) {
    const std::string word = words.Take("NOTCHES");
    const std::optional<double> notches = ParseDouble(word);
    if (!notches || std::abs(*notches) > 100.0)
        Fail("{} is not a number of notches", Quoted(word));
    stage.RequireGame();
    stage.Pointer.Wheel(float(*notches), words.IsEmpty() ? Target{Input::PointerPosition()} : TargetName(words).Find());
}

void LockDataFolder(Stage& stage, Words&) {
    if (stage.HasGame())
        Fail("the game is running: lock comes before a launch");
    std::filesystem::create_directories(stage.Device().DataFolder);
    // Locking twice keeps the first lock.
    if (!stage.OtherCopy)
        stage.OtherCopy.emplace(stage.Device().DataFolder);
}

/// The script's process and the game's share the lock, so both let go.
void UnlockDataFolder(Stage& stage, Words&) {
    stage.OtherCopy.reset();
}

/// The place to drop on may appear only once the piece is lifted.
void Drag(Stage& stage, Words& words) {
    const Target from = TakeTarget(stage, words);
    // Takes its words before the press, while the place itself is looked up by Find after it.
    const TargetName to(words);
    stage.Pointer.Press(from);
    stage.Pointer.Move(to.Find());
    stage.Pointer.Release();
}

void PressKey(Stage& stage, Words& words) {
    Input::QueueKey(words.Take("NAME"));
    stage.Step();
}

void Type(Stage& stage, Words& words) {
    Input::QueueText(words.Take("TEXT"));
    stage.Step();
}

void Expect(Stage& stage, Words& words) {
    const Condition condition(stage, words);
    // Leftover words fail the line before the condition is tested, so a mistyped script is not
    // taken for a fault of the game.
    words.ExpectEnd();
    if (!condition.Holds())
        Fail("saw instead {}", condition.Seen());
}

void Until(Stage& stage, Words& words) {
    const Condition condition(stage, words);
    const double seconds = words.TakeIf("within") ? words.TakeSeconds() : DefaultPatienceSeconds;
    words.ExpectEnd();
    // The condition is asked anew through the lambda as the stage waits, for 60 seconds unless the
    // script says `within`.
    if (!stage.WaitUntil([&] { return condition.Holds(); }, seconds))
        Fail("gave up after {} s, and saw instead {}", seconds, condition.Seen());
}

void Dump(Stage& stage, Words& words) {
    // The screen is the default. A word other than store or log stays untaken, so the screen is
    // printed and the line then fails.
    fmt::print("{}", words.TakeIf("store") ? DumpStore(stage)
                     : words.TakeIf("log") ? DumpLog(stage)
                                           : DumpScreen(stage));
}

void UseStopwatch(Stage& stage, Words& words) {
    stage.RequireGame();
    // A stopwatch already running is summed up before it is stopped or replaced, so a second
    // `stopwatch` prints the first stretch and starts another.
    if (stage.Timing)
        fmt::print("{}\n", stage.Timing->Summary());
    if (words.TakeIf("stop"))
        stage.Timing.reset();
    else
        stage.Timing.emplace(words.TakeIf("drawn"));
}

void Autoplay(Stage& stage, Words& words) {
    stage.RequireGame();
    // A game may come without Autoplay; one that has it reads the remaining words itself.
    if (!stage.Playing->Autoplay)
        Fail("autoplay does not know how to play {}", stage.Playing->Game.Title);
    stage.Playing->Autoplay(stage, words);
}

void SetLanguage(Stage& stage, Words& words) {
    stage.Device().Language = ToUpper(words.Take("LANGUAGE"));
}

// Gives a reference to the shared answer itself, so assigning to it changes what is set for that
// service.
Publisher::Answer& ServiceNamed(const std::string& name) {
    if (name == "start")
        return Publisher::Answers::Start;
    if (name == "advert")
        return Publisher::Answers::Advert;
    if (name != "purchase")
        Fail("unknown service {}", Quoted(name));
    return Publisher::Answers::Purchase;
}

void SetServiceAnswer(Stage&, Words& words) {
    Publisher::Answer& service = ServiceNamed(words.Take("start, advert or purchase"));
    // The accepted words are the enum's names in lower case. A value added there is accepted at
    // once, but the message below lists the words by hand.
    for (Publisher::Answer answer : ValuesOf<Publisher::Answer>())
        if (words.TakeIf(ToLower(NameOf(answer)))) {
            service = answer;
            return;
        }
    Fail("expected ok, fail, late, never or ask");
}

// Names are compared from the top, so of two alike the first would win. An entry that gives no
// scope gets the default one of Command.
constexpr Command Commands[] = {
    {"store", WriteStore},
    {"lock", LockDataFolder},
    {"unlock", UnlockDataFolder, Command::Scope::Device},
    {"clock", [](Stage& stage, Words& words) { ChangeClock(stage, words.Take("TIME")); }, Command::Scope::Device},
    {"language", SetLanguage, Command::Scope::Device},
    {"services", SetServiceAnswer, Command::Scope::Device},
    {"background", [](Stage& stage, Words& words) { stage.Background(words.TakeSeconds()); }},
    {"wait", [](Stage& stage, Words& words) { stage.Wait(words.TakeSeconds()); }},
    {"tap", Tap},
    {"wheel", TurnWheel},
    {"drag", Drag},
    {"press", [](Stage& stage, Words& words) { stage.Pointer.Press(TakeTarget(stage, words)); }},
    {"move", [](Stage& stage, Words& words) { stage.Pointer.Move(TakeTarget(stage, words)); }},
    {"release", [](Stage& stage, Words&) { stage.Pointer.Release(); }},
    {"key", PressKey},
    {"type", Type},
    {"expect", Expect},
    {"until", Until},
    {"shot", [](Stage& stage, Words& words) { stage.Screenshot(words.Take("FILE")); }},
    {"dump", Dump},
    {"proofread", [](Stage& stage, Words&) { Proofread(stage); }},
    {"monkey", [](Stage& stage, Words& words) { Monkey(stage).Play(words.TakeSeconds()); }},
    {"autoplay", Autoplay},
    {"stopwatch", UseStopwatch},
};

} // namespace

const Command& TakeCommand(Words& words) {
    const std::string name = words.Take("the command");
    const Command* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands))
        Fail("unknown command {}", Quoted(name));
    return *command;
}

void RunCommand(Stage& stage, std::string_view line) {
    Words words(line);
    // The command has already acted when leftovers are looked for: `release now` lets go and then
    // fails at `now`. The history comes last, so a failure of the command itself is reported ahead
    // of errors in the log.
    TakeCommand(words).Run(stage, words);
    words.ExpectEnd();
    stage.History.FailOnUnexpectedError();
}

} // namespace Playtest
