/*
 * Sorts frame times into ordinary frames and scene changes, and sums them up as one line of text.
 * BeginFrame must come before each EndFrame, which relies on the start it stored. Memory figures
 * are read from the kernel when the summary is made.
 */
#include "playtest/Stopwatch.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

#include <fstream>
#include <numeric>

namespace Playtest {
using namespace Engine;

namespace {

/// A figure of this process from the kernel's status page, which counts in KiB.
long MebibytesOf(std::string_view field) {
    std::ifstream status("/proc/self/status");
    // The number follows the name after blanks, which stol skips, and it stops at the unit: 204800
    // gives 200. A missing page or field gives 0.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stol(line.substr(field.size())) / 1024;
    return 0;
}

} // namespace

void Stopwatch::EndFrame(int drawCallCount) {
    const float milliseconds = std::chrono::duration<float, std::milli>(Clock::now() - _frameStart).count();
    // With 40 ms for the frame that changes the scene and 25 ms for the next, the change counts as
    // 65 ms. The exchange empties the field, so the frame after those is ordinary again.
    if (Scenes::HasJustChanged())
        _changingFrame = milliseconds;
    else if (_changingFrame)
        _longestSceneChange = std::max(_longestSceneChange, *std::exchange(_changingFrame, {}) + milliseconds);
    else
        _frameMilliseconds.push_back(milliseconds);
    _mostDrawCalls = std::max(_mostDrawCalls, drawCallCount);
}

std::string Stopwatch::Summary() const {
    if (_frameMilliseconds.empty())
        return "no frames";
    std::vector<float> sorted = _frameMilliseconds;
    std::ranges::sort(sorted);
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / double(sorted.size());
    // The index is always below the size: 200 frames take entry 198, the second longest, while up
    // to 100 frames take the longest itself.
    return fmt::format("{} frames: mean {:.3f} ms ({:.0f} times real time), 99% within {:.1f} ms, longest {:.1f} ms; "
                       "longest scene change {:.0f} ms; at most {} draw calls; memory {} MiB, peak {} MiB",
                       sorted.size(), mean, 1000.0 * Time::FrameStep / mean, sorted[sorted.size() * 99 / 100],
                       sorted.back(), _longestSceneChange, _mostDrawCalls, MebibytesOf("VmRSS:"),
                       MebibytesOf("VmHWM:"));
}

} // namespace Playtest
