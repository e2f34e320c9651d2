#pragma once

#include <utility>

namespace Drune {

enum class RunOutcome { None, Victory, Defeat };

/// Hands a run's outcome over to the next scene, once.
class SessionMailbox {
public:
    static void Publish(RunOutcome outcome) { _outcome = outcome; }
    static RunOutcome Consume() { return std::exchange(_outcome, RunOutcome::None); }

private:
    static inline RunOutcome _outcome = RunOutcome::None;
};

} // namespace Drune
