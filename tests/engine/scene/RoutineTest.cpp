/*
 * Runs coroutines on a component and records the frame number as they go on, which shows how waits
 * map to frames and what ends a routine. The fixture's owner object holds the routines, and they
 * all record into one list.
 */
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    Routine NoteFrameAfter(Wait wait) {
        co_await wait;
        _frames.push_back(Time::FrameCount());
    }

    Routine EveryKindOfWait() {
        _frames.push_back(Time::FrameCount());
        co_await NoteFrameAfter(NextFrame());
        co_await NoteFrameAfter(Seconds(0.f));
        co_await NoteFrameAfter(EndOfFrame());
        co_await NoteFrameAfter(Seconds(1.f));
        co_await NoteFrameAfter(Until([] { return Time::FrameCount() == 70; }));
    }

    Routine CountFrames(Action each) {
        for (;; co_await NextFrame()) {
            _frames.push_back(Time::FrameCount());
            each();
        }
    }

    Ref<Component> _owner = NewObject().Add<Component>();
    std::vector<int> _frames;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesOnTime) {
    const RoutineHandle routine = _owner->StartRoutine(EveryKindOfWait());
    _owner->StartRoutine(NoteFrameAfter(routine));
    RunFrames(80);
    // The start is noted at once, in frame 0. The zero-second wait ends in frame 2, the
    // end-of-frame wait in that same frame, and one second takes 60 frames, 2 to 62. The last 70
    // comes from the routine that waits on the first one's handle.
    EXPECT_EQ(_frames, (std::vector{0, 1, 2, 2, 62, 70, 70}));
}

TEST_F(RoutineTest, OnlyRealTimeWaitsEndAtTimeScaleZero) {
    Time::SetScale(0.f);
    _owner->StartRoutine(NoteFrameAfter(Seconds(0.1f)));
    _owner->StartRoutine(NoteFrameAfter(RealSeconds(0.5f)));
    RunSeconds(1.f);
    EXPECT_EQ(_frames, std::vector{30});
}

TEST_F(RoutineTest, EndsWhenItStopsItselfThrowsOrLosesItsOwner) {
    // Destroying the owner comes last, since the other endings still need it.
    const Action endings[] = {
        [&] { _owner->StopAllRoutines(); },
        [] { throw std::runtime_error("boom"); },
        [&] { Destroy(_owner->Object()); },
    };
    for (const Action& end : endings) {
        _frames.clear();
        const RoutineHandle routine = _owner->StartRoutine(CountFrames([&] {
            if (_frames.size() == 3)
                end();
        }));
        RunFrames(5);
        // A routine that went on would have noted six frames, one at its start and five after.
        EXPECT_EQ(_frames.size(), 3u);
        EXPECT_FALSE(routine.IsRunning());
    }
    EXPECT_TRUE(TakeError("boom"));
}

} // namespace
} // namespace Engine
