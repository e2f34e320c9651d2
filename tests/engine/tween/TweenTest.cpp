/*
 * Drives tweens through simulated frames and checks the values they write, the order of their
 * callbacks and their lifetimes. A creating call only sets a tween up; apart from a From value,
 * nothing is written or called until a frame runs. Most tests therefore create tweens on one
 * shared object, advance time, and compare a coordinate or a string of letters, one appended by
 * each callback, so that order and count are checked together. Handles refer to tweens that may
 * already have ended, and several tests make sure that an ended tween's place can be taken over
 * without confusion.
 */
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // Linear, so that the expected position follows directly from the share of time that has
    // passed.
    Tween Slide(float x, float seconds) { return LocalMoveXTo(_object, x, seconds).With(Ease::Linear); }
    float X() const { return _object.LocalPosition().x; }
    Action Note(char letter) {
        return [this, letter] { _notes += letter; };
    }

    SceneObject& _object = NewObject();
    std::string _notes;
};

TEST_F(TweenTest, EasesOutQuadByDefaultAndEndsExactly) {
    // Near a million, neighbouring floats lie 0.0625 apart, so adding a rounded difference to the
    // start would miss 0.1. The exact check below needs the end value itself to be written.
    _object.SetLocalPosition({1e6f, 0.f, 0.f});
    const Tween tween = LocalMoveTo(_object, {0.1f, 8.f, 0.f}, 1.f);
    RunSeconds(0.5f);
    // Easing out quadratically gives 1 - 0.5 * 0.5 = 0.75 at half time, and 0.75 * 8 = 6.
    EXPECT_NEAR(_object.LocalPosition().y, 6.f, 1e-4f);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, NothingButAFromValueAppliesInsideTheCreatingCall) {
    Sequence(_object).Call(Note('a')).Append(ScaleTo(_object, 2.f, 0.f));
    // The start value is written at once, even though the tween itself waits five seconds.
    Slide(9.f, 1.f).Delay(5.f).From(3.f);
    EXPECT_EQ(_notes, "");
    EXPECT_EQ(_object.LocalScale().x, 1.f);
    EXPECT_EQ(X(), 3.f);
    RunFrames();
    EXPECT_EQ(_notes, "a");
    EXPECT_EQ(_object.LocalScale().x, 2.f);
}

TEST_F(TweenTest, AStepReadsItsStartWhenItBeginsAndTakesTheLeftoverTime) {
    const auto jump = [this] { _object.SetLocalPosition(Right * 10.f); };
    Sequence(_object).Append(Slide(1.f, 0.1f)).Call(jump).Append(Slide(20.f, 1.f));
    // One frame of 0.35 s finishes the first slide in 0.1 s and runs the jump to 10. The second
    // slide starts from there and gets the remaining 0.25 s: 10 + 0.25 * 10 = 12.5.
    _application->Step(0.35f);
    EXPECT_NEAR(X(), 12.5f, 1e-4f);
}

TEST_F(TweenTest, SequencesPlaceJoinedInsertedAndNestedSteps) {
    // The joined sequence starts with the slide at 1 s and lasts until 3 s, longer than the slide,
    // so the next call is placed at 3 s. The letters fall at 0.5 (a), 1 (b), 2 (c) and 3 s (d, e,
    // f).
    const Tween sequence = Sequence(_object)
                               .Wait(1.f)
                               .Append(Slide(1.f, 1.f).OnComplete(Note('c')))
                               .Join(Sequence(_object).Call(Note('b')).Wait(2.f).Call(Note('d')))
                               .Call(Note('e'))
                               .CallAt(0.5f, Note('a'))
                               .OnComplete(Note('f'));
    EXPECT_EQ(sequence.Length(), 3.f);
    for (const char* expected : {"a", "ab", "ab", "abc", "abc", "abcdef"}) {
        RunSeconds(0.5f);
        EXPECT_EQ(_notes, expected);
    }
}

TEST_F(TweenTest, LoopsRestartOrTurnBackAndMissNoCallbackInALongFrame) {
    Slide(4.f, 1.f).Loops(2, Loop::BackAndForth);
    Sequence(_object).Append(LocalMoveYTo(_object, 4.f, 1.f).With(Ease::Linear)).Call(Note('a')).Forever();
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), 3.f, 1e-3f);
    EXPECT_NEAR(_object.LocalPosition().y, 1.f, 1e-3f);
    // Takes the time from 1.25 to 4.25 s in one frame, which crosses three loop ends; with the one
    // already passed that makes four notes.
    _application->Step(3.f);
    EXPECT_EQ(X(), 0.f);
    EXPECT_EQ(_notes, "aaaa");
}

TEST_F(TweenTest, ASequenceThatTurnsBackPlaysItsFinishedStepsBackwardsAndForwardsAgain) {
    Sequence(_object).Append(Slide(2.f, 1.f)).Wait(0.5f).Loops(3, Loop::BackAndForth);
    // One pass lasts 1.5 s. At 2.25 s in all, the second pass has run back to 0.75 s, where x is
    // 1.5; at 3 s it is back at 0, and the third pass ends at 2.
    for (const auto& [seconds, x] : {std::pair(1.25f, 2.f), {1.f, 1.5f}, {0.75f, 0.f}, {0.5f, 1.f}, {1.f, 2.f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(X(), x, 1e-3f) << seconds;
    }
}

TEST_F(TweenTest, ASequenceGivesBackEachOfItsStepsOnceHoweverItEnds) {
    std::vector<SceneObject*> objects;
    std::vector<Tween> sequences;
    for (int i = 0; i < 6; ++i) {
        SceneObject& object = *objects.emplace_back(&NewObject());
        const Sequence nested = Sequence(object).Append(LocalMoveZTo(object, 1.f, 0.1f)).Wait(0.05f);
        sequences.push_back(Sequence(object).Append(LocalMoveXTo(object, 1.f, 0.1f)).Join(nested).Call(Note('a')));
    }
    RunFrames(2);
    sequences[0].Kill();
    sequences[1].Complete();
    Destroy(*objects[2]);
    RunSeconds(0.5f);
    // One note comes from the completed sequence and three from those that ran out; the killed one
    // and the one whose object was destroyed add none.
    EXPECT_EQ(_notes, "aaaa");
    // As many new tweens as there were nodes: each moves its own object, so that no node went back twice.
    for (int i = 3; i < 6; ++i)
        for (int axis = 0; axis < 3; ++axis)
            LocalMoveTo(*objects[std::size_t(i)], Vec3(float(i + axis)), 0.1f);
    RunSeconds(0.5f);
    // Three tweens write to each object and the newest, with axis 2, has the last word.
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(objects[std::size_t(i)]->LocalPosition(), Vec3(float(i + 2))) << i;
}

TEST_F(TweenTest, TheNewestWriterWinsAlsoOnHiddenObjectsAndInReusedSlots) {
    // These end at once and give their slots back, so the two rivals below get reused slots, whose
    // order need not match the order of creation.
    for (int i = 0; i < 4; ++i)
        Slide(1.f, 0.f);
    RunFrames(2);
    _object.SetActive(false);
    Slide(100.f, 1.f).From(0.f);
    Slide(-100.f, 1.f).From(0.f);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), -50.f, 1e-3f);
}

TEST_F(TweenTest, DiesWithItsOwnerOrItsTarget) {
    SceneObject& other = NewObject();
    SharedMaterial material = Material::Make();
    Slide(5.f, 1.f).OwnedBy(&other).OnComplete(Note('x'));
    MoveTo(other, Up, 1.f).OnComplete(Note('x'));
    MaterialFloatTo(*material, "_Glow", 1.f, 1.f).OnComplete(Note('x'));
    Sequence(other).Append(ScaleTo(_object, 3.f, 1.f)).Call(Note('x'));
    // Only the target of the step dies here, not the owner of the sequence. The step moves nothing
    // but still takes its second, so the note comes after 1 s.
    Sequence(_object).Append(MoveTo(other, Up, 1.f)).Call(Note('a'));
    Destroy(other);
    material.reset();
    RunSeconds(0.9f);
    EXPECT_EQ(_notes, "");
    RunSeconds(0.2f);
    EXPECT_EQ(_notes, "a");
    EXPECT_LT(X(), 0.1f);
    EXPECT_LT(_object.LocalScale().x, 1.1f);
}

TEST_F(TweenTest, KillsOrCompletesByTarget) {
    Slide(5.f, 1.f).OnComplete(Note('x'));
    // Killing skips the completion callback, whereas completing, below, jumps to the end and runs
    // the callbacks still due on the way.
    KillTweens(_object);
    EXPECT_FALSE(IsTweening(_object));

    const Tween bystander = MoveTo(NewObject(), Up, 1.f);
    Sequence(_object).Wait(1.f).Call(Note('a')).Append(Slide(7.f, 1.f)).OnComplete(Note('b'));
    // A tween without end can be completed too; otherwise the object would still count as
    // tweening.
    ScaleTo(_object, 2.f, 1.f).Forever();
    CompleteTweens(_object);
    EXPECT_EQ(X(), 7.f);
    EXPECT_FALSE(IsTweening(_object));
    EXPECT_TRUE(bystander.IsAlive());
    RunSeconds(3.f);
    EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteItsOwnTween) {
    Tween killed, completed, updated;
    killed = Sequence(_object).Call([&] { killed.Kill(); }).Call(Note('x')).OnComplete(Note('x'));
    completed = Sequence(_object).Call([&] { completed.Complete(); }).Wait(9.f).Call(Note('a')).OnComplete(Note('b'));
    // Completing again from inside the completion callback must do nothing, or the callback would
    // call itself without end. A single c proves it.
    updated = Slide(5.f, 9.f).OnUpdate([&] { updated.Complete(); }).OnComplete([&] {
        updated.Complete();
        _notes += 'c';
    });
    RunFrames(3);
    EXPECT_EQ(_notes, "abc");
    EXPECT_EQ(X(), 5.f);
}

TEST_F(TweenTest, ASpentHandleLeavesTheTweenThatTookItsPlaceAlone) {
    const Tween spent = Slide(1.f, 0.f);
    RunFrames(2);
    const Tween next = Slide(2.f, 1.f);
    // The old handle must not reach the new tween, even if that now sits in the same slot.
    spent.Complete();
    spent.Kill();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(X(), 1.f);
}

TEST_F(TweenTest, OnlyRealTimeTweensGoOnAtTimeScaleZero) {
    Time::SetScale(0.f);
    // Even a delay of zero waits for game time to move, so this note never comes at scale zero.
    After(_object, 0.f, Note('x'));
    Sequence(_object).Append(Slide(6.f, 1.f)).RealTime();
    const Tween paused = After(_object, 0.1f, Note('a')).RealTime();
    paused.Pause();
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 3.f, 1e-3f);
    EXPECT_EQ(_notes, "");
    paused.Resume();
    RunSeconds(0.1f);
    EXPECT_EQ(_notes, "a");
}

TEST_F(TweenTest, AFaultyTweenIsLoggedAndTheOthersGoOn) {
    // The throwing tweens are created first, so the last note shows that the frame went on past
    // them.
    After(_object, 0.f, [] { throw std::runtime_error("callback failed"); });
    PropertyTo(
        _object, [](SceneObject&) -> float { throw std::runtime_error("read failed"); }, [](SceneObject&, float) {},
        1.f, 1.f);
    After(_object, 0.f, Note('a'));
    RunFrames();
    EXPECT_TRUE(TakeError("callback failed"));
    EXPECT_TRUE(TakeError("read failed"));
    EXPECT_EQ(_notes, "a");
}

TEST_F(TweenTest, MovesBySpeedRelativelyAndInArcsAndTurnsPastAFullCircle) {
    SceneObject &jumper = NewObject(), &spinner = NewObject();
    _object.SetLocalPosition(Right * 10.f);
    // By speed, the 3 means units per second: a distance of 6 takes 2 s, and after 0.5 s the
    // object is 1.5 further than its start at 10.
    const Tween walk = Slide(6.f, 3.f).Relative().BySpeed();
    JumpTo(jumper, Right * 4.f, 3.f, 1, 1.f);
    RotateBy(spinner, Forward * 540.f, 1.f).With(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_EQ(walk.Length(), 2.f);
    EXPECT_NEAR(X(), 11.5f, 1e-3f);
    EXPECT_NEAR(glm::distance(jumper.Position(), Vec3(2.f, 3.f, 0.f)), 0.f, 1e-3f);
    EXPECT_NEAR(EulerAngles(spinner.Rotation()).z, 270.f, 0.01f);
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    _object.SetLocalPosition({1.f, 2.f, 3.f});
    PunchScale(_object, 0.5f, 0.3f);
    ShakePosition(_object, 1.f, 0.3f);
    RunFrames(3);
    EXPECT_NEAR(_object.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NE(X(), 1.f);
    RunSeconds(0.3f);
    EXPECT_EQ(_object.LocalScale(), Vec3(1.f));
    EXPECT_EQ(_object.LocalPosition(), Vec3(1.f, 2.f, 3.f));
}

/// Each case is played twice, once with an update callback, which makes every frame go the whole way; the frames on
/// which the callbacks run, and the values written, must not tell the two apart.
TEST_F(TweenTest, ASequenceBetweenItsStepsKeepsTheTimingOfOneThatIsUpdatedEveryFrame) {
    using Build = std::function<Tween(SceneObject&, Action, Action)>;
    const std::vector<std::pair<const char*, Build>> cases = {
        {"timer", [](SceneObject& o, Action a, Action) { return Sequence(o).Wait(0.25f).Call(a).Forever(); }},
        {"timer first", [](SceneObject& o, Action a, Action) { return Sequence(o).Call(a).Wait(0.3f).Forever(); }},
        {"two steps",
         [](SceneObject& o, Action a, Action b) { return Sequence(o).Wait(0.4f).Call(a).Wait(0.1f).Call(b).Loops(3); }},
        {"delayed",
         [](SceneObject& o, Action a, Action) { return Sequence(o).Wait(0.1f).Call(a).Delay(0.35f).Forever(); }},
        {"eased back",
         [](SceneObject& o, Action a, Action b) {
             // This ease dips below 0 and rises above 1, so the sequence's own time runs backwards
             // in places and the moment of a callback can't be read straight off the clock.
             return Sequence(o).Wait(0.05f).Call(a).Wait(0.5f).Call(b).Wait(0.05f).With(Ease::InOutBack).Forever();
         }},
        {"elastic",
         [](SceneObject& o, Action a, Action b) {
             return Sequence(o).Wait(0.05f).Call(a).Wait(0.5f).Call(b).Wait(0.05f).With(Ease::OutElastic).Forever();
         }},
        {"back and forth",
         [](SceneObject& o, Action a, Action b) {
             return Sequence(o).Call(a).Wait(0.3f).Call(b).Wait(0.2f).Loops(5, Loop::BackAndForth);
         }},
        {"nested and moving",
         [](SceneObject& o, Action a, Action b) {
             return Sequence(o)
                 .Wait(0.2f)
                 .Append(Sequence(o).Wait(0.15f).Call(b))
                 .Append(LocalMoveXTo(o, 3.f, 0.25f))
                 .Call(a)
                 .Forever();
         }},
    };
    for (const auto& [name, build] : cases) {
        SceneObject &idle = NewObject(), &busy = NewObject();
        std::string idleNotes, busyNotes;
        const auto note = [](std::string& notes, char letter) { return [&notes, letter] { notes += letter; }; };
        build(idle, note(idleNotes, 'a'), note(idleNotes, 'b'));
        build(busy, note(busyNotes, 'a'), note(busyNotes, 'b')).OnUpdate([] {});
        // Very short frames land between callbacks, while those of 0.9 and 2.3 s span several
        // loops of the shorter cases at once.
        for (const float seconds : {1.f / 60.f, 1.f / 60.f, 0.9f, 0.001f, 1.f / 90.f, 2.3f, 1.f / 60.f, 0.35f}) {
            for (int frame = 0; frame < 40; ++frame) {
                _application->Step(seconds);
                ASSERT_EQ(idleNotes, busyNotes) << name << " after frames of " << seconds;
                ASSERT_EQ(idle.LocalPosition(), busy.LocalPosition()) << name;
            }
        }
        // Two silent sequences would also match, so at least one callback has to have run.
        EXPECT_FALSE(idleNotes.empty()) << name;
        // Ends the endless sequences while the strings their callbacks write to still exist.
        Destroy(idle);
        Destroy(busy);
    }
}

TEST_F(TweenTest, AWaitingSequenceHearsOfWhatChangedMeanwhile) {
    const Sequence added = Sequence(_object).Wait(1.f).Call(Note('c'));
    const Sequence updated = Sequence(_object).Wait(9.f);
    const Tween paused = After(_object, 0.5f, Note('p'));
    const Tween killed = After(_object, 0.6f, Note('x'));
    After(_object, 0.3f, [&] {
        killed.Kill();
        paused.Pause();
    });
    RunSeconds(0.4f);
    // Added at 0.4 s to a sequence already waiting for its call at 1 s; it has to wake at 0.5 s
    // instead.
    added.Insert(0.5f, Sequence(nullptr).OnComplete(Note('i')));
    updated.OnUpdate(Note('u'));
    RunFrames();
    EXPECT_EQ(_notes, "u");
    RunSeconds(0.15f);
    EXPECT_EQ(std::ranges::count(_notes, 'u'), 10);
    std::erase(_notes, 'u');
    EXPECT_EQ(_notes, "i");
    RunSeconds(0.45f);
    std::erase(_notes, 'u');
    EXPECT_EQ(_notes, "ic");
    paused.Resume();
    RunSeconds(0.15f);
    // Paused at 0.3 s of its 0.5 s, it has 0.2 s to go: not over after 0.15 s, over after 0.25 s.
    EXPECT_EQ(std::ranges::count(_notes, 'p'), 0);
    RunSeconds(0.1f);
    EXPECT_EQ(std::ranges::count(_notes, 'p'), 1);
}

TEST_F(TweenTest, AWaitingRealTimeSequenceGoesOnWhileTimeStandsStill) {
    Sequence(_object).Wait(0.25f).Call(Note('r')).Forever().RealTime();
    Sequence(_object).Wait(0.25f).Call(Note('g')).Forever();
    RunSeconds(0.5f);
    Time::SetScale(0.f);
    RunSeconds(1.f);
    // Both fire at 0.25 and 0.5 s; in the following second of stopped time only the real-time one
    // goes on, four times.
    EXPECT_EQ(_notes, "rgrgrrrr");
}

// Samples its object's x at three points: in a routine on the frame after its start, in the late
// frame, and once the awaited tween has ended. The starting value of -1 marks a point not reached
// yet.
struct Watcher : Component {
    Routine Watch(Tween tween) {
        co_await NextFrame();
        InRoutine = Object().LocalPosition().x;
        co_await tween;
        AfterTween = Object().LocalPosition().x;
    }
    void OnLateFrame() override { Late = Object().LocalPosition().x; }

    float InRoutine = -1.f, Late = -1.f, AfterTween = -1.f;
};

TEST_F(TweenTest, RunsAfterRoutinesAndBeforeTheLateFrameAndCanBeAwaited) {
    Watcher& watcher = _object.Add<Watcher>();
    watcher.StartRoutine(watcher.Watch(Slide(60.f, 1.f)));
    RunFrames();
    // Within one frame the routine still sees 0, then the tween moves x by 60 / 60 = 1, and the
    // late frame sees that.
    EXPECT_EQ(watcher.InRoutine, 0.f);
    EXPECT_NEAR(watcher.Late, 1.f, 1e-4f);
    RunSeconds(1.f);
    EXPECT_EQ(watcher.AfterTween, 60.f);
}

} // namespace
} // namespace Engine
