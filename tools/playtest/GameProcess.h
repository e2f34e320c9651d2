#pragma once

#include "playtest/Channel.h"
#include "playtest/Stage.h"

#include <sys/types.h>

namespace Playtest {

/// One launch of the game in a forked process, so that its statics are fresh and it can be killed for real.
/// The script's stage follows the game's clock and journal.
class GameProcess {
public:
    explicit GameProcess(Stage& stage) : _stage(stage) {}
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    bool IsRunning() const { return _channel.has_value(); }
    void Launch(const GameDefinition& game, std::uint64_t seed);
    void Run(const std::string& line);
    /// What is on the screen, for a failure's report.
    std::string Dump();
    void Quit();
    void Kill();

private:
    void AwaitDone();
    /// Nothing when the process has ended.
    std::optional<Message> AwaitReply();
    int Reap();

    Stage& _stage;
    pid_t _process = 0;
    std::optional<Channel> _channel;
};

} // namespace Playtest
