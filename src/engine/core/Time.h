#pragma once

namespace Engine {

/// The frame's clocks, in seconds. They move once a frame; the calendar is `DateTime`'s.
class Time {
public:
    static constexpr float FrameStep = 1.f / 60.f;
    static constexpr float PhysicsStep = 0.02f;

    /// The length of this frame in game time.
    static float Delta() { return _delta; }
    static float RealDelta() { return _realDelta; }
    /// Game time since the start.
    static float Now() { return float(_now); }
    static float RealNow() { return float(_realNow); }
    static double PreciseNow() { return _now; }
    static double PreciseRealNow() { return _realNow; }
    static int FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { _scale = scale > 0.f ? scale : 0.f; }

    static void BeginFrame(float realSeconds);
    /// Time spent in the background counts as real time, though no frame saw it.
    static void SkipRealTime(double seconds) { _realNow += seconds; }

private:
    static inline float _delta = FrameStep;
    static inline float _realDelta = FrameStep;
    static inline float _scale = 1.f;
    static inline double _now = 0.0;
    static inline double _realNow = 0.0;
    static inline int _frameCount = 0;
};

} // namespace Engine
