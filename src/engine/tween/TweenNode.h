#pragma once

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

#include <limits>

namespace Engine {

/// The way from one value to another.
struct TweenPath {
    using Shape = TweenValue (*)(const TweenPath&, float progress);
    static TweenValue Straight(const TweenPath& path, float progress);

    Shape ValueAt = Straight;
    TweenValue From;
    /// For a punch or a shake, its strength.
    TweenValue To;
    /// A jump's height, a punch's elasticity or a shake's randomness.
    float Amount = 0.f;
    /// How many jumps or swings.
    int Count = 0;
    std::uint32_t Seed = 0;
};

/// The state behind a `Tween`: a change of one value, a timeline of steps, or a bare stretch of time.
class alignas(64) TweenNode {
public:
    static constexpr int Endless = std::numeric_limits<int>::max();

    bool IsAlive() const { return !_isKilled && Holds(Owner) && Holds(Target); }
    bool IsStep() const { return _isStep; }
    double Length() const { return Delay + double(Duration) * LoopCount; }

    void StartFrom(TweenValue value);
    void UseDurationAsSpeed();
    void AddStep(float time, TweenNode& step);

    void Advance(float seconds);
    void Complete();
    void Kill();
    /// Makes the node as new, so that its old handles no longer match.
    void Recycle();

    /// The steps that are still this one's, not yet recycled.
    template <class Visit>
    void ForEachStep(Visit visit) const {
        for (const Step& step : _steps)
            if (step.Child._node->Generation == step.Child._generation)
                visit(*step.Child._node);
    }

    /// Settings have changed: the next frame goes the whole way.
    void Disturb() { _isIdle = false; }

    // The state that every frame reads, which then needs one cache line a tween.
    Life Owner;
    Life Target;

private:
    /// Since creation or, for a step, since its time in the sequence came.
    double _elapsed = 0.0;
    /// Where the steps stand within the present loop.
    double _playhead = 0.0;

public:
    float Duration = 0.f;
    float Delay = 0.f;
    int LoopCount = 1;

private:
    int _loop = 0;
    /// The time of the first step that has not settled, as of the last frame that went the whole way.
    float _nextStepTime = 0.f;

public:
    Ease Easing = Ease::OutQuad;
    Loop LoopKind = Loop::Restart;
    bool IsPaused = false;
    bool IsRealTime = false;

private:
    bool _isKilled = false;
    bool _isStep = false;
    /// Begun, with nothing to write, no curve and no update callback: a frame that turns no loop and reaches no step
    /// then only moves the time on.
    bool _isIdle = false;

public:
    // From here, the lines of memory that a frame which does more than move the time on reads after the first, in the
    // order that it reads them: this one up to the start of the curve, then the callbacks, then the path.
    std::uint32_t Generation = 0;
    /// Whether the runner's list holds it. A step leaves the list once it is in its sequence, and goes with it.
    bool IsListed = false;

private:
    struct Step {
        float Time;
        /// As the step last told: a finished step is not looked at again until a rewind, since a crowd's sequences
        /// would otherwise wait on the memory of each of their steps in every frame.
        bool IsFinished = false;
        Tween Child;
    };

    static bool Holds(Life life) { return !life.IsSet() || life.IsAlive(); }

    void Begin();
    void MeasureBySpeed();
    /// Whether a frame that ends at that time would only move the time on to it, and the playhead to this.
    bool IsIdleTo(double time, double& playhead) const;
    void PlayTo(double time);
    void RewindTo(double time);
    void Finish();
    int LoopAt(double time) const;
    float ProgressAt(double time, int loop) const;
    void TurnLoopsUntil(int loop);
    void Show(float progress);
    void PlayStepsTo(double time);
    void RewindStepsTo(double time);
    void NoteFinished(std::size_t index, const TweenNode& step);

    bool _hasBegun = false;
    bool _isFinished = false;
    /// How many of the first steps have finished, which a frame then need not look at, nor at the list.
    std::uint32_t _settledSteps = 0;
    /// In order of time.
    std::vector<Step> _steps;

public:
    Curve EasingCurve;
    std::function<void(const TweenValue&)> Write;
    Action OnUpdate;
    TweenPath Path;

private:
    bool _hasFrom = false;
    float _speed = 0.f;

public:
    bool IsRelative = false;
    float JoinTime = 0.f;
    /// The scene object that the target is or belongs to.
    Life Subject;
    std::function<TweenValue()> Read;
    Action OnComplete;
};

} // namespace Engine
