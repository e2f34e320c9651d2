/*
 * Runs coroutines cooperatively, each as a RoutineRun in one shared list. Awaiting a wait records
 * it in the run and suspends, while awaiting a routine pushes that on the run's stack. The three
 * resume functions pass through the list at their own moment and continue the runs whose wait is
 * over. Stopping only sets a flag, and the next pass removes the run.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <vector>

namespace Engine {

/// One started routine, with the routines that it awaits stacked on top of it.
struct RoutineRun {
    ~RoutineRun() { Unwind(); }

    bool IsLive() const { return !IsStopped && Owner.IsAlive(); }

    void Pop() {
        const Routine::Coroutine top = Stack.back();
        Stack.pop_back();
        top.destroy();
    }

    // Destroys the innermost routine first, as an outer one may own what the inner one uses.
    void Unwind() {
        while (!Stack.empty())
            Pop();
    }

    void RunToNextWait() {
        // A suspension does not end the loop by itself. Awaiting a nested routine leaves IsWaiting
        // false, so the next turn resumes the nested one, and its end brings the turn back to the
        // outer one.
        for (IsWaiting = false; !IsWaiting && !IsStopped;) {
            Stack.back().resume();
            if (Stack.back().done())
                Pop();
            IsStopped |= Stack.empty();
        }
    }

    void Advance(Wait::Moment moment) {
        try {
            if (!IsWaiting || Awaited.IsOver(moment))
                RunToNextWait();
        } catch (const std::exception& error) {
            // An exception ends the whole run; outer routines get no chance to catch what a nested
            // one throws.
            IsStopped = true;
            Log::Exception(error);
        }
    }

    Life Owner;
    std::vector<Routine::Coroutine> Stack;
    Wait Awaited;
    bool IsWaiting = false;
    bool IsStopped = false;
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;
std::uint64_t physicsSteps = 0;

/// Sixty frames must make a second, although a frame's length is not exact.
constexpr double Tolerance = 1e-6;

void AdvanceAll(Wait::Moment moment) {
    // Goes by index because a resumed routine may start another, which can reallocate the list.
    for (std::size_t i = 0; i < runs.size(); ++i)
        if (runs[i]->IsLive())
            runs[i]->Advance(moment);
    std::erase_if(runs, [](const auto& run) { return !run->IsLive(); });
}

} // namespace

Wait::Wait(Kind kind, float seconds)
    : _kind(kind), _frame(Time::FrameCount()), _physicsStep(physicsSteps),
      _until((kind == Kind::Seconds ? Time::PreciseNow() : Time::PreciseRealNow()) + seconds - Tolerance) {}

Wait::Wait(std::function<bool()> predicate) : Wait(Kind::Predicate) {
    _predicate = std::move(predicate);
}

bool Wait::IsOver(Moment moment) const {
    if (_kind == Kind::EndOfFrame || moment == Moment::EndOfFrame)
        return _kind == Kind::EndOfFrame && moment == Moment::EndOfFrame;
    // A wait that begins as a step ends waits for the next.
    if (_kind == Kind::PhysicsStep || moment == Moment::PhysicsStep)
        return _kind == Kind::PhysicsStep && moment == Moment::PhysicsStep && physicsSteps > _physicsStep;
    // A wait of zero seconds has already reached its time, so this check alone holds it until the
    // next frame.
    if (_frame == Time::FrameCount())
        return false;
    if (_kind == Kind::Predicate)
        return _predicate();
    return (_kind == Kind::Seconds ? Time::PreciseNow() : Time::PreciseRealNow()) >= _until;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    // A stopped run is made to wait even if the predicate holds, so that it goes no further than
    // this await.
    Run->IsWaiting = Run->IsStopped || !wait.IsSatisfiedAlready();
    Run->Awaited = wait;
    return Pause(!Run->IsWaiting);
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& nested) {
    // The stack now owns the coroutine, and the emptied Routine destroys nothing.
    Run->Stack.push_back(nested.Release());
    Run->Stack.back().promise().Run = Run;
    return Pause(false);
}

Routine::~Routine() {
    if (_coroutine)
        _coroutine.destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && run->IsLive();
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock())
        run->IsStopped = true;
}

RoutineHandle::operator Wait() const {
    // The copied handle holds the run weakly, so waiting does not prolong it. A run that has
    // already ended lets the waiter go on at once.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Life owner, Routine routine) {
    const auto run = runs.emplace_back(std::make_shared<RoutineRun>());
    run->Owner = owner;
    run->Stack.push_back(routine.Release());
    run->Stack.back().promise().Run = run.get();
    // Runs up to the first wait inside this call.
    run->Advance(Wait::Moment::Frame);
    return RoutineHandle(run);
}

void Routines::StopAll(Life owner) {
    // Only marks the runs, since one of them may be the caller, and a coroutine must not be
    // destroyed while it executes.
    for (const auto& run : runs)
        run->IsStopped |= run->Owner == owner;
}

void Routines::Resume() {
    AdvanceAll(Wait::Moment::Frame);
}

void Routines::ResumeAfterPhysicsStep() {
    // Counted before the pass: a wait begun after step 6 is over at step 7, but one begun during
    // the pass for 7 needs 8.
    ++physicsSteps;
    AdvanceAll(Wait::Moment::PhysicsStep);
}

void Routines::ResumeAtEndOfFrame() {
    AdvanceAll(Wait::Moment::EndOfFrame);
}

void Routines::Clear() {
    runs.clear();
}

} // namespace Engine
