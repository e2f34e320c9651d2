/*
 * Runs a game in a forked child and drives it over a channel. The child's Serve loop starts the
 * game, then answers each command or dump with one reply, sending journal entries in between as
 * they occur. The parent sends an order and waits, adding those entries to its own journal until
 * the reply comes. An open channel is what marks the process as running, so Run, Dump and Quit
 * need a launch first.
 */
#include "playtest/GameProcess.h"

#include "playtest/Commands.h"
#include "playtest/Dump.h"

#include "engine/host/Threads.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Playtest {

namespace {

using Type = Message::Type;

void Answer(Stage& stage, Channel& script, const std::function<void()>& work) {
    Message reply{Type::Done};
    try {
        work();
        // On success the reply carries the clock, which AwaitDone parses as a number.
        reply.Text = std::to_string(stage.Clock());
    } catch (const std::exception& error) {
        reply = {Type::Failed, error.what()};
    }
    std::fflush(stdout);
    script.Send(reply);
}

/// The whole life of the game's process. Nothing may unwind from here into the script's frames.
[[noreturn]] void Serve(Stage& stage, Channel& script, const GameDefinition& game, std::uint64_t seed) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The kind travels as the first character of the text, and AwaitReply splits it off again.
    stage.History.OnAdded = [&script](Journal::Kind kind, const std::string& text) {
        script.Send({Type::JournalEntry, char(kind) + text});
    };
    Answer(stage, script, [&] { stage.StartGame(game, seed); });
    for (auto order = script.Receive(); order && order->What != Type::Quit; order = script.Receive()) {
        if (order->What == Type::Dump)
            script.Send({Type::Done, DumpScreen(stage)});
        else
            Answer(stage, script, [&] { RunCommand(stage, order->Text); });
    }
    stage.EndGame();
    Engine::ExitingAlone();
    std::exit(0);
}

[[noreturn]] void FailOnEnding(int status) {
    if (WIFSIGNALED(status))
        Fail("the game crashed: {}", strsignal(WTERMSIG(status)));
    Fail("the game ended with exit code {}", WEXITSTATUS(status));
}

} // namespace

GameProcess::~GameProcess() {
    if (IsRunning())
        Kill();
}

void GameProcess::Launch(const GameDefinition& game, std::uint64_t seed) {
    auto [ours, theirs] = Channel::NewPair();
    _stage.History.Clear();
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    _process = fork();
    if (_process < 0)
        Fail("no process could be started: {}", std::strerror(errno));
    if (_process == 0)
        Serve(_stage, theirs, game, seed);
    // While this process kept that end open too, the channel would not end with the child's death.
    theirs.Close();
    _channel.emplace(std::move(ours));
    AwaitDone();
}

void GameProcess::Run(const std::string& line) {
    _channel->Send({Type::Command, line});
    AwaitDone();
}

std::string GameProcess::Dump() {
    _channel->Send({Type::Dump});
    return AwaitReply().value_or(Message{}).Text;
}

void GameProcess::Quit() {
    _channel->Send({Type::Quit});
    // Quit gets no reply: this collects entries logged while the game ends, until the channel
    // closes, so the check for errors below sees them.
    AwaitReply();
    if (const int status = Reap(); status != 0)
        FailOnEnding(status);
    _stage.History.FailOnUnexpectedError();
}

void GameProcess::Kill() {
    kill(_process, SIGKILL);
    Reap();
}

void GameProcess::AwaitDone() {
    const std::optional<Message> reply = AwaitReply();
    if (!reply)
        FailOnEnding(Reap());
    if (reply->What == Type::Failed)
        throw Failure(reply->Text);
    _stage.SetClock(std::stoll(reply->Text));
}

std::optional<Message> GameProcess::AwaitReply() {
    std::optional<Message> message;
    while ((message = _channel->Receive()) && message->What == Type::JournalEntry)
        _stage.History.Add(Journal::Kind(message->Text.front()), message->Text.substr(1));
    return message;
}

int GameProcess::Reap() {
    int status = 0;
    waitpid(_process, &status, 0);
    // Marks the process as ended, so that the destructor does not kill an id that has already been
    // reaped.
    _channel.reset();
    return status;
}

} // namespace Playtest
