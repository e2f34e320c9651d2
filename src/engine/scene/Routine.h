#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

struct RoutineRun;

/// What a routine waits for. Anything that converts to a `Wait` can be awaited.
class Wait {
public:
    enum class Kind { Seconds, RealSeconds, Predicate, EndOfFrame, PhysicsStep };
    /// Where in the frame routines are resumed.
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    explicit Wait(Kind kind = Kind::RealSeconds, float seconds = 0.f);
    explicit Wait(std::function<bool()> predicate);

    bool IsSatisfiedAlready() const { return _kind == Kind::Predicate && _predicate(); }
    bool IsOver(Moment moment) const;

private:
    Kind _kind;
    int _frame;
    std::uint64_t _physicsStep;
    double _until = 0.0;
    std::function<bool()> _predicate;
};

inline Wait NextFrame() {
    return Wait();
}
/// Game time. Even 0 seconds take a frame.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
/// Goes on at once when the predicate already holds. Name the lambda first if its captures have destructors.
inline Wait Until(std::function<bool()> predicate) {
    return Wait(std::move(predicate));
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}
/// Goes on at the end of the next physics step, after its contacts. At time scale 0 there is none.
inline Wait AfterPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

/// A coroutine that has not begun: hand it to `Component::StartRoutine`, or await it from another routine, which it
/// then runs and stops with. Take parameters by value, and make it a named function rather than a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct Pause : std::suspend_always {
            explicit Pause(bool isOver) : IsOver(isOver) {}
            bool await_ready() const noexcept { return IsOver; }
            bool IsOver;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        Pause await_transform(const Wait& wait);
        Pause await_transform(Routine&& nested);

        RoutineRun* Run = nullptr;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(other.Release()) {}
    ~Routine();

    Coroutine Release() { return std::exchange(_coroutine, nullptr); }

private:
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    Coroutine _coroutine;
};

/// A started routine. Safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();
    operator Wait() const;

private:
    std::weak_ptr<RoutineRun> _run;
};

namespace Routines {
RoutineHandle Start(Life owner, Routine routine);
void StopAll(Life owner);
void Resume();
void ResumeAfterPhysicsStep();
void ResumeAtEndOfFrame();
void Clear();
} // namespace Routines

} // namespace Engine
