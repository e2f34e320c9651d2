/*
 * Runs an `Animator` for set times and checks the pose it writes and the events it raises. The
 * fixture has one child, "Body", resting at y = 10, and clip values are offsets from that rest, so
 * a height of 14 means that the clip holding 4 is in charge. Event names collect in `_events`,
 * while `Ear` components also record the arguments. Many expected values follow from the clip time
 * reached, so durations, speeds and event times have to be changed together.
 */
#include "engine/animation/Animator.h"

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

/// Notes the events that reach it by name, as a hand or a harvest handler would.
class Ear : public Component, public AnimationEventReceiver {
public:
    // Several ears can share one string, which then shows the order in which they heard things. It
    // must outlive the events they receive.
    explicit Ear(std::string& heard) : _heard(heard) {}
    void OnAnimationEvent(const AnimationEvent& event) override {
        _heard += fmt::format("{}{} ", event.Name, event.Argument);
    }

private:
    std::string& _heard;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        _animator.OnEvent.Subscribe(nullptr, [this](const AnimationEvent& event) { _events += event.Name; });
    }

    static AnimationClip Holding(std::string name, float y) {
        return AnimationClip(std::move(name), 1.f).Track("Body", Animated::Y, Curve::Constant(y));
    }
    float Y() const { return _body.LocalPosition().y; }

    // Declared before `_body`, whose initialiser uses it; members are initialised in the order of
    // declaration.
    Animator& _animator = NewObject().Add<Animator>();
    SceneObject& _body = _animator.Object().AddChild("Body", {0.f, 10.f, 0.f});
    std::string _events;
};

TEST_F(AnimatorTest, MovesFromTheRestPoseAndCrossFadesBackToIt) {
    // A rest scale other than 1 shows that scale tracks multiply: halfway through, the curve gives
    // 2, and 2 × 2 = 4.
    _body.SetLocalScale(2.f);
    _animator.AddState(Holding("Up", 4.f).Track("Body", Animated::ScaleX, {{0.f, 1.f}, {1.f, 3.f}}));
    // Has no tracks, so playing it must bring the body back to its rest pose.
    _animator.AddState(AnimationClip("Idle"));
    RunSeconds(0.5f);
    EXPECT_EQ(Y(), 14.f);
    EXPECT_NEAR(_body.LocalScale().x, 4.f, 1e-4f);

    _animator.CrossFade("Idle", 1.f);
    RunSeconds(0.25f);
    // A quarter of the way from 14 to 10.
    EXPECT_NEAR(Y(), 13.f, 1e-4f);
    // Interrupts the fade: the full pose is expected after one frame, with no blend left over.
    _animator.Play("Up");
    RunFrames();
    EXPECT_EQ(Y(), 14.f);
    _animator.Play("Idle");
    RunFrames();
    EXPECT_EQ(Y(), 10.f);
    EXPECT_EQ(_body.LocalScale(), Vec3(2.f));
}

TEST_F(AnimatorTest, RaisesEachEventOnceALoopHoweverLongTheFrame) {
    // The events are added out of time order on purpose; "a" at 0 must still come first.
    _animator.AddState(AnimationClip("Swing", 1.f, Wrap::Loop).EventAt(0.5f, "b").EventAt(0.f, "a"));
    RunSeconds(1.25f);
    EXPECT_EQ(_events, "aba");
    // One frame from 1.25 s to 3.25 s passes 1.5, 2, 2.5 and 3, which adds "baba".
    _application->Step(2.f);
    EXPECT_EQ(_events, "abababa");
}

TEST_F(AnimatorTest, AnEventAtTheEndComesBeforeTheNextState) {
    // The event's time equals the clip's length, so it would be lost if the change to "Idle" were
    // made first.
    _animator.AddState(AnimationClip("Attack", 0.5f).EventAt(0.5f, "a").Then("Idle")).AddState(Holding("Idle", 1.f));
    RunSeconds(2.f);
    EXPECT_EQ(_events, "a");
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AListenerThatChangesTheStateCutsTheOldOneShort) {
    _animator.AddState(AnimationClip("Attack", 1.f).EventAt(0.1f, "a").EventAt(0.2f, "x"))
        .AddState(Holding("Die", 1.f));
    _animator.OnEvent.Subscribe(nullptr, [this](const AnimationEvent&) { _animator.Play("Die"); });
    // A single frame passes both 0.1 and 0.2. The listener leaves the state at the first event, so
    // "x" must not follow.
    _application->Step(0.3f);
    EXPECT_EQ(_events, "a");
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndWhileHidden) {
    _animator.AddState(AnimationClip("Rise", 10.f).Track("Body", Animated::Y, {{0.f, 0.f}, {10.f, 10.f}}));
    // One second at double speed moves the clip to 2 s, hence 12. The paused second and the hidden
    // one must add nothing.
    _animator.Speed = 2.f;
    RunSeconds(1.f);
    Time::SetScale(0.f);
    RunSeconds(1.f);
    // Restored before hiding, so that the last second tests the hidden object alone.
    Time::SetScale(1.f);
    _animator.Object().SetActive(false);
    RunSeconds(1.f);
    EXPECT_NEAR(Y(), 12.f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAnUnknownStateChangesNothing) {
    _animator.AddState(Holding("Idle", 0.f)).AddState(Holding("Hit", 1.f).EventAt(0.f, "a")).AddTrigger("Ouch", "Hit");
    _animator.SetTrigger("Ouch");
    // Extra frames would raise "a" again if the trigger stayed set and restarted "Hit".
    RunFrames(3);
    _animator.Play("Dance");
    EXPECT_EQ(_events, "a");
    EXPECT_EQ(_animator.CurrentState(), "Hit");
    EXPECT_EQ(CountLogged("no state \"Dance\""), 1);
}

TEST_F(AnimatorTest, TriggersSetTogetherAreUsedOneUpdateApartInTheirOrder) {
    _animator.AddState(Holding("Idle", 0.f)).AddState(Holding("Hit", 1.f)).AddState(Holding("Cheer", 2.f));
    _animator.AddTrigger("Ouch", "Hit").AddTrigger("Yay", "Cheer");
    RunFrames();
    // Set in the reverse of the order in which they were added. The expected states show that the
    // order of adding decides.
    _animator.SetTrigger("Yay");
    _animator.SetTrigger("Ouch");
    std::string states;
    // The state is read before the frame runs, so the first reading is still "Idle"; the fourth
    // shows that no trigger is left.
    for (int frame = 0; frame < 4; ++frame, RunFrames())
        states += std::string(_animator.CurrentState()) + " ";
    EXPECT_EQ(states, "Idle Hit Cheer Cheer ");
}

TEST_F(AnimatorTest, WritesAfterTheTweens) {
    _animator.AddState(Holding("Up", 4.f));
    RunFrames();
    // The tween pulls the same value towards −50, and the animator's 14 has to win within the
    // frame.
    LocalMoveYTo(_body, -50.f, 1.f);
    RunFrames();
    EXPECT_EQ(Y(), 14.f);
}

TEST_F(AnimatorTest, EventsReachTheReceiversPresentWhenTheyFireWithTheirArgument) {
    _animator.AddState(
        AnimationClip("Throw", 1.f).EventAt(0.1f, "Throw", -1).EventAt(0.4f, "Throw", 1).EventAt(0.7f, "Gather"));
    std::string heard;
    Ear& first = _animator.Object().Add<Ear>(heard);
    // An ear on the child must stay silent: events go to receivers on the animator's own object,
    // or "Throw-1" would appear twice.
    _body.Add<Ear>(heard);
    RunSeconds(0.2f);
    // The event at 0.4 s then finds no ear, although `OnEvent` still reports it. The ear added at
    // about 0.5 s hears "Gather", whose argument defaults to 0.
    DestroyComponent(first);
    RunSeconds(0.3f);
    _animator.Object().Add<Ear>(heard);
    RunSeconds(0.3f);
    EXPECT_EQ(heard, "Throw-1 Gather0 ");
    EXPECT_EQ(_events, "ThrowThrowGather");
}

TEST_F(AnimatorTest, ACrossFadeRestartsEvenThePlayingStateAndEachEventFiresOncePerStart) {
    // A throw every 0.2 s, as under bloodlust: the release at 0.15 s always comes, the one at 0.25 s never does.
    _animator.AddState(AnimationClip("Idle", 1.f, Wrap::Loop))
        .AddState(
            AnimationClip("ThrowLeft", 0.5f).EventAt(0.f, "Start", 0).EventAt(0.15f, "Throw", -1).Then("Idle", 0.1f))
        .AddState(AnimationClip("ThrowRight", 0.5f).EventAt(0.15f, "Throw", 1).EventAt(0.25f, "Late").Then("Idle"));
    std::string heard;
    _animator.Object().Add<Ear>(heard);
    RunFrames();
    for (const char* state : {"ThrowLeft", "ThrowRight", "ThrowLeft", "ThrowLeft", "ThrowRight"}) {
        _animator.CrossFade(state, 0.1f);
        // Twelve frames make the 0.2 s between throws. A state left at 0.2 s would pass 0.25 s
        // during the 0.1 s fade, so the missing "Late" also shows that a state fading out raises
        // no events.
        RunFrames(12);
    }
    EXPECT_EQ(heard, "Start0 Throw-1 Throw1 Start0 Throw-1 Start0 Throw-1 Throw1 ");
    // The last throw is no longer interrupted, so it gets to its late event and moves on to
    // "Idle".
    RunSeconds(1.f);
    EXPECT_TRUE(heard.ends_with("Throw1 Late0 "));
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, FloatsSetTheSpeedOfAClipAndDriveItsTracks) {
    _animator.AddFloat("AttackSpeed", 1.f).AddFloat("Forward");
    _animator.AddState(AnimationClip("Walk", 1.f)
                           .SpeedBy("AttackSpeed")
                           .EventAt(0.5f, "Step")
                           .TrackBy("Forward", "Body", Animated::Z, {{-1.f, -2.f}, {1.f, 2.f}}));
    _animator.SetFloat("AttackSpeed", 2.f);
    _animator.SetFloat("Forward", 0.5f);
    _animator.SetFloat("Sideways", 1.f);
    // 0.3 s at speed 2 is 0.6 s of clip time, past the step at 0.5. "Forward" at 0.5 lies three
    // quarters of the way from −1 to 1, which gives z = 1.
    RunSeconds(0.3f);
    EXPECT_EQ(_events, "Step");
    EXPECT_NEAR(_body.LocalPosition().z, 1.f, 1e-5f);
    EXPECT_NEAR(_animator.StateTime(), 0.6f, 0.02f);
    // At speed 0 the clip time must stand still.
    _animator.SetFloat("AttackSpeed", 0.f);
    RunSeconds(0.5f);
    EXPECT_NEAR(_animator.StateTime(), 0.6f, 0.02f);
    EXPECT_EQ(CountLogged("no float \"Sideways\""), 1);
}

TEST_F(AnimatorTest, TurnsAndScalesPartsInThreeDimensionsFromTheirRest) {
    // A tilted rest makes the order of multiplication matter: the expected pose is the rest times
    // the clip's turn.
    const Quat rest = Euler({30.f, 0.f, 0.f});
    _body.SetLocalRotation(rest);
    _animator
        .AddState(AnimationClip("Turn", 1.f)
                      .Turn("Body", RotationCurve({{0.f, NoRotation}, {1.f, Euler({0.f, 90.f, 0.f})}}, Wrap::PingPong))
                      .Track("Body", Animated::ScaleZ, {{0.f, 1.f}, {1.f, 3.f}}))
        .AddState(AnimationClip("Idle"));
    RunSeconds(0.5f);
    const auto angle = [&](Quat expected) {
        return glm::degrees(glm::angle(glm::inverse(expected) * _body.LocalRotation()));
    };
    // The turn covers 90 degrees in a second, 1.5 in a frame at 60 frames a second, so the
    // tolerance is about one frame.
    EXPECT_LT(angle(rest * Euler({0.f, 45.f, 0.f})), 1.5f);
    EXPECT_NEAR(_body.LocalScale().z, 2.f, 0.05f);

    _animator.CrossFade("Idle", 0.5f);
    RunSeconds(0.25f);
    EXPECT_GT(angle(rest), 10.f);
    RunSeconds(0.5f);
    EXPECT_LT(angle(rest), 1e-3f);
    EXPECT_EQ(_body.LocalScale(), Vec3(1.f));
    const RotationCurve pingPong({{0.f, NoRotation}, {1.f, Euler({0.f, 90.f, 0.f})}}, Wrap::PingPong);
    // Going back and forth, 1.75 falls at 0.25 on the return, a quarter of 90 degrees.
    EXPECT_NEAR(glm::degrees(glm::angle(pingPong.Evaluate(1.75f))), 22.5f, 0.01f);
}

TEST_F(AnimatorTest, AnAnimationSetStandsInForStatesOfTheSameNameWhileItIsUsed) {
    _animator.AddState(Holding("Idle", 1.f)).AddState(Holding("Attack", 2.f).EventAt(0.5f, "Swing"));
    AnimationSet axe;
    axe.Add(Holding("Attack", 5.f).EventAt(0.5f, "Chop")).Add(Holding("Harvest", 7.f));
    _animator.Play("Attack");
    RunSeconds(0.25f);
    EXPECT_EQ(Y(), 12.f);
    // Swapped while "Attack" is playing: the set's offset of 5 and its "Chop" must take over
    // without another call to `Play`.
    _animator.UseAnimationSet(axe);
    RunSeconds(0.5f);
    EXPECT_EQ(Y(), 15.f);
    EXPECT_EQ(_events, "Chop");
    // "Harvest" exists in the set alone and can be played while the set is in use.
    _animator.Play("Harvest");
    RunFrames();
    EXPECT_EQ(Y(), 17.f);
    // The animator's own "Attack" must be intact afterwards, with its offset of 2 and its "Swing".
    _animator.UseNoAnimationSet();
    _animator.Play("Attack");
    RunSeconds(0.6f);
    EXPECT_EQ(Y(), 12.f);
    EXPECT_EQ(_events, "ChopSwing");
}

} // namespace
} // namespace Engine
