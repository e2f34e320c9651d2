#include "engine/animation/Animator.h"

#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        _animator.OnEvent.Subscribe(nullptr, [this](const std::string& name) { _events += name; });
    }

    static AnimationClip Holding(std::string name, float y) {
        return AnimationClip(std::move(name), 1.f).Track("Body", Animated::Y, Curve::Constant(y));
    }
    float Y() const { return _body.LocalPosition().y; }

    Animator& _animator = NewObject().Add<Animator>();
    SceneObject& _body = _animator.Object().AddChild("Body", {0.f, 10.f, 0.f});
    std::string _events;
};

TEST_F(AnimatorTest, MovesFromTheRestPoseAndCrossFadesBackToIt) {
    _body.SetLocalScale(2.f);
    _animator.AddState(Holding("Up", 4.f).Track("Body", Animated::ScaleX, {{0.f, 1.f}, {1.f, 3.f}}));
    _animator.AddState(AnimationClip("Idle"));
    RunSeconds(0.5f);
    EXPECT_EQ(Y(), 14.f);
    EXPECT_NEAR(_body.LocalScale().x, 4.f, 1e-4f);

    _animator.CrossFade("Idle", 1.f);
    RunSeconds(0.25f);
    EXPECT_NEAR(Y(), 13.f, 1e-4f);
    _animator.Play("Up");
    RunFrames();
    EXPECT_EQ(Y(), 14.f);
    _animator.Play("Idle");
    RunFrames();
    EXPECT_EQ(Y(), 10.f);
    EXPECT_EQ(_body.LocalScale(), Vec3(2.f));
}

TEST_F(AnimatorTest, RaisesEachEventOnceALoopHoweverLongTheFrame) {
    _animator.AddState(AnimationClip("Swing", 1.f, Wrap::Loop).EventAt(0.5f, "b").EventAt(0.f, "a"));
    RunSeconds(1.25f);
    EXPECT_EQ(_events, "aba");
    _application->Step(2.f);
    EXPECT_EQ(_events, "abababa");
}

TEST_F(AnimatorTest, AnEventAtTheEndComesBeforeTheNextState) {
    _animator.AddState(AnimationClip("Attack", 0.5f).EventAt(0.5f, "a").Then("Idle")).AddState(Holding("Idle", 1.f));
    RunSeconds(2.f);
    EXPECT_EQ(_events, "a");
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AListenerThatChangesTheStateCutsTheOldOneShort) {
    _animator.AddState(AnimationClip("Attack", 1.f).EventAt(0.1f, "a").EventAt(0.2f, "x"))
        .AddState(Holding("Die", 1.f));
    _animator.OnEvent.Subscribe(nullptr, [this](const std::string&) { _animator.Play("Die"); });
    _application->Step(0.3f);
    EXPECT_EQ(_events, "a");
}

TEST_F(AnimatorTest, StandsStillAtTimeScaleZeroAndWhileHidden) {
    _animator.AddState(AnimationClip("Rise", 10.f).Track("Body", Animated::Y, {{0.f, 0.f}, {10.f, 10.f}}));
    _animator.Speed = 2.f;
    RunSeconds(1.f);
    Time::SetScale(0.f);
    RunSeconds(1.f);
    Time::SetScale(1.f);
    _animator.Object().SetActive(false);
    RunSeconds(1.f);
    EXPECT_NEAR(Y(), 12.f, 1e-3f);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndAnUnknownStateChangesNothing) {
    _animator.AddState(Holding("Idle", 0.f)).AddState(Holding("Hit", 1.f).EventAt(0.f, "a")).AddTrigger("Ouch", "Hit");
    _animator.SetTrigger("Ouch");
    RunFrames(3);
    _animator.Play("Dance");
    EXPECT_EQ(_events, "a");
    EXPECT_EQ(_animator.CurrentState(), "Hit");
    EXPECT_EQ(CountLogged("no state \"Dance\""), 1);
}

TEST_F(AnimatorTest, WritesAfterTheTweens) {
    _animator.AddState(Holding("Up", 4.f));
    RunFrames();
    LocalMoveYTo(_body, -50.f, 1.f);
    RunFrames();
    EXPECT_EQ(Y(), 14.f);
}

} // namespace
} // namespace Engine
