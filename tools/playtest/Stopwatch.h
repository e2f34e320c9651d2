#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Playtest {

/// Times frames on the wall clock, for the figures in docs/speed.md. Nothing passes or fails by it.
class Stopwatch {
public:
    explicit Stopwatch(bool draws) : _draws(draws) {}

    /// Whether each frame is to be drawn, as in a window.
    bool Draws() const { return _draws; }
    void BeginFrame() { _frameStart = Clock::now(); }
    void EndFrame(int drawCallCount);
    std::string Summary() const;

private:
    using Clock = std::chrono::steady_clock;

    bool _draws;
    Clock::time_point _frameStart;
    /// Without the scene changes.
    std::vector<float> _frameMilliseconds;
    /// A scene change is two frames: the one that builds the scene, and the one that starts it.
    std::optional<float> _changingFrame;
    float _longestSceneChange = 0.f;
    int _mostDrawCalls = 0;
};

} // namespace Playtest
