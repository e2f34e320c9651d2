#pragma once

#include "playtest/GameProcess.h"
#include "playtest/Script.h"

namespace Playtest {

/// Plays a script, line by line, over as many launches of the game as it asks for.
class Runner {
public:
    Runner(std::vector<Guide> guides, const HeadlessDevice& device, Script script);

    /// False, after a report on standard error, when the script failed.
    bool Play();

private:
    void RunLine(const std::string& line);
    void RunOnStage(const std::string& line);
    void Launch(Words& words);
    const Guide& GuideOwning(const std::string& scene) const;
    GameProcess& GameToEnd(const Words& words);
    bool Attempt(const Script::Line& line, const std::function<void()>& step);

    std::vector<Guide> _guides;
    Script _script;
    Stage _stage;
    GameProcess _process{_stage};
    std::uint64_t _nextSeed;
};

} // namespace Playtest
