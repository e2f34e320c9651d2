#pragma once

#include <chrono>

namespace Engine {

/// Holds the game to 60 frames a second, whatever the display's rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last call.
    float WaitForFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Engine
