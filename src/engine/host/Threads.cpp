/*
 * Counts the process's threads by the entries Linux lists under /proc/self/task, and polls that
 * count to wait for threads to end.
 */
#include "engine/host/Threads.h"

#include "engine/core/Sanitizers.h"

#include <filesystem>
#include <system_error>
#include <thread>

namespace Engine {

int ThreadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error))
        ++count;
    return error ? 1 : count;
}

bool AwaitThreadCount(int count, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    // The count is tested before the deadline, so a limit of zero still checks once. A failed
    // count reads as 1 and ends the wait.
    while (ThreadCount() > count) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void ExitingAlone() {
    if constexpr (UnderSanitizers)
        AwaitThreadCount(1, std::chrono::seconds(3));
}

} // namespace Engine
