#pragma once

namespace Playtest {

/// Notices a wave that will not end: nobody gets hurt any more, or the two sides hold each other for ever.
class StallWatch {
public:
    StallWatch();

    /// Fails, and lists who is left, once the wave has stalled.
    void Check();

private:
    double _start;
    double _lastBlow;
    float _lastHealth = 0.f;
};

} // namespace Playtest
