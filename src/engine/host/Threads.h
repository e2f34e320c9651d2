#pragma once

#include <chrono>

namespace Engine {

/// How many threads the process has now; 1 where that cannot be known.
int ThreadCount();

/// Waits, up to `limit`, until the process has at most `count` threads, and says whether it has.
bool AwaitThreadCount(int count, std::chrono::milliseconds limit);

/// What a program calls before it exits. The threads of the graphics and sound libraries end a little after they are
/// told to, and the sanitizers' leak check at exit races those that are still ending; so under the sanitizers it waits
/// a while for the others to end, and otherwise does nothing.
void ExitingAlone();

} // namespace Engine
