#include "engine/host/window/FramePacer.h"

#include <thread>
#include <utility>

namespace Engine {

float FramePacer::WaitForFrame() {
    constexpr std::chrono::nanoseconds Period(1'000'000'000 / 60);
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    // Small delays are made up for; after a long one the beat starts anew.
    _due = std::max(_due + Period, now);
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Engine
