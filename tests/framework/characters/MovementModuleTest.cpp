/*
 * Checks how a character walks to a target and how its model and animator follow. The tests call
 * the movement steps by hand and run no frames, so the body moves only if a step places it, and a
 * call to the animation counts as one frame.
 */
#include "CharacterFixture.h"

namespace Drune {
namespace {

class MovementTest : public CharacterTest {
protected:
    MovementTest() {
        _hero = AddCharacter("Hero", Vec3(0.f), [this](SceneObject& object) {
            // On a child object, so that the model can turn separately from the body.
            _animator = &object.AddChild("Model").Add<Animator>();
            _animator->AddFloat("Forward").AddFloat("Right");
            object.Get<MovementModule>()->animator = _animator;
        });
        _movement = _hero.movement;
    }

    Body3D& Body() const { return *_movement->Body(); }

    Character _hero{};
    Animator* _animator = nullptr;
    MovementModule* _movement = nullptr;
};

TEST_F(MovementTest, TheBodyHeadsForTheTargetAtTheSpeedAndSnapsOntoItWhenNear) {
    // The angle is measured from x towards z, so facing z is 90 and facing away from it is -90.
    EXPECT_FLOAT_EQ(_movement->data.ForwardAngle, 90.f) << "facing z";
    _movement->SetMovementTarget({0.f, 0.f, -4.f});
    _movement->TranslateBody();
    EXPECT_EQ(Body().Velocity(), Vec3(0.f, 0.f, -2.f));
    EXPECT_FLOAT_EQ(_movement->data.ForwardAngle, -90.f);

    _movement->data.StoppingDistance = 0.5f;
    // About 0.42 away, inside the stopping distance of 0.5, so the body is put on the target and
    // the target is cleared.
    _movement->SetMovementTarget({0.3f, 0.f, 0.3f});
    _movement->TranslateBody();
    EXPECT_EQ(Body().Position(), Vec3(0.3f, 0.f, 0.3f));
    EXPECT_FALSE(_movement->data.Target);

    _movement->TranslateBody();
    EXPECT_EQ(Body().Velocity(), Vec3(0.f));
}

TEST_F(MovementTest, TheModelTurnsAtItsTurnSpeedAndTheAnimatorGetsTheTargetInItsOwnFrame) {
    _movement->HandleAnimation();
    EXPECT_EQ(_animator->GetFloat("Forward"), 0.f);
    EXPECT_EQ(_animator->GetFloat("Right"), 0.f);
    EXPECT_EQ(_movement->TargetForwardDiff(), 0.f);

    // A target on the right: the model faces z still and turns 6 degrees in a frame of 1/60 s.
    _movement->SetMovementTarget({3.f, 0.f, 0.f});
    _movement->HandleAnimation();
    EXPECT_NEAR(_movement->TargetForwardDiff(), 84.f, 0.01f);
    // After 6 degrees the target lies almost wholly to the model's right: about 2.98 right and
    // 0.31 forward.
    EXPECT_NEAR(_animator->GetFloat("Right"), 3.f * std::cos(glm::radians(6.f)), 0.001f);
    EXPECT_NEAR(_animator->GetFloat("Forward"), 3.f * std::sin(glm::radians(6.f)), 0.001f);

    // The 84 degrees left take 14 calls; the other 6 must not turn the model past the target.
    for (int frame = 0; frame < 20; ++frame)
        _movement->HandleAnimation();
    EXPECT_EQ(_movement->TargetForwardDiff(), 0.f);
    EXPECT_NEAR(_animator->GetFloat("Forward"), 3.f, 0.001f);
    EXPECT_NEAR(_animator->GetFloat("Right"), 0.f, 0.001f);
    EXPECT_NEAR(glm::dot(_animator->Object().Rotation() * Forward, Right), 1.f, 0.0001f);
}

} // namespace
} // namespace Drune
