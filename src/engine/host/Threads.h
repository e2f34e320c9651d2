#pragma once

#include <chrono>

namespace Engine {

/// Waits, up to `limit`, until the calling thread is the process's only one, and says whether it is. The threads of the
/// graphics and sound libraries end a little after they are told to, and a process that ends meanwhile has its leak
/// check race them; builds with the sanitizers wait for them before they exit (see `ExitingAlone`).
bool AwaitOnlyThread(std::chrono::milliseconds limit);

/// What a program calls before it exits: under the sanitizers it waits for its other threads to end, otherwise nothing.
void ExitingAlone();

} // namespace Engine
