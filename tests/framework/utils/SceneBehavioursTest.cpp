/*
 * Runs small scene components for some frames and checks what they do to an object's position,
 * rotation, scale or colour, to the fog, or to its contacts. The shared object starts ten units to
 * the right, so directions and offsets have known values. Components are added and their fields
 * set before the next frame runs, since that is when they first act on those fields. Those that
 * remove themselves are held by Ref, which turns false once they are gone.
 */
#include "framework/utils/AttackMomentEmitter.h"
#include "framework/utils/Billboard.h"
#include "framework/utils/BundleParticleFX.h"
#include "framework/utils/CollisionDelay.h"
#include "framework/utils/EnableRandomFromList.h"
#include "framework/utils/FogColorChanger.h"
#include "framework/utils/ParticlePlayerFromAnimationEvent.h"
#include "framework/utils/SimpleFloat.h"
#include "framework/utils/SimpleRotate.h"
#include "framework/utils/SimpleScale.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class SceneBehavioursTest : public EngineTest {
protected:
    // Compares directions rather than rotations, so a roll about the forward axis goes unnoticed.
    bool Faces(Vec3 direction) const { return glm::distance(_object.Rotation() * Forward, direction) < 1e-3f; }

    SceneObject& _object = Scenes::Root().AddChild("Object", Right * 10.f);
};

TEST_F(SceneBehavioursTest, ABillboardFollowsTheCameraOrItsPlane) {
    NewObject().Add<Camera>();
    Billboard& billboard = _object.Add<Billboard>();
    // The camera is at the origin, so the line from it to the object is Right. In plane mode the
    // object's position no longer matters and the camera's own Forward is used.
    for (const auto& [usesPlane, reverse, direction] :
         {std::tuple(false, false, Right), {false, true, -Right}, {true, false, Forward}, {true, true, -Forward}}) {
        billboard._useCameraPlaneInstead = usesPlane;
        billboard._reverse = reverse;
        RunFrames();
        EXPECT_TRUE(Faces(direction)) << usesPlane << reverse;
    }
}

TEST_F(SceneBehavioursTest, AFloatFollowsItsSineOrItsCurve) {
    const Renderer& look = _object.Add<ParticleSystem>();
    SimpleFloat& bob = _object.Add<SimpleFloat>();
    bob._floatMag = 2.f;
    bob._floatingOffset = 1.f;
    bob._phaseOffset = 0.25f;
    bob.magnitudeFactor = 2.f;
    bob._animateScale = bob._animateColor = true;
    bob._glowColor = Colors::Black;
    RunFrames();
    // A quarter of a cycle puts the sine at 1. The offset is added before the factor is applied:
    // (1 * 2 + 1) * 2 = 6.
    EXPECT_EQ(_object.Position(), Vec3(10.f, 6.f, 0.f));

    bob.OverrideWithAnimCurve = true;
    bob._floatingCurve = {{0.f, 0.f}, {1.f, 1.f}};
    bob._floatFreq = Pi / 2.f;
    RunFrames(59);
    // The curve now gives 0.125, so the height is (0.125 * 2 + 1) * 2 = 2.5. The red channel shows
    // the same 0.125, while the vertical scale is 0.2.
    EXPECT_NEAR(_object.Position().y, 2.5f, 1e-4f);
    EXPECT_EQ(_object.LocalScale(), Vec3(1.f, 0.2f, 1.f));
    EXPECT_NEAR(look.GetMaterial()->GetColor().R, 0.125f, 1e-4f);
}

TEST_F(SceneBehavioursTest, ATimedScaleRemovesItselfAndEasesBack) {
    _object.SetLocalScale(2.f);
    const Ref scale = _object.Add<SimpleScale>();
    scale->_scaleOffset = 3.f;
    scale->duration = 2.f;
    RunSeconds(1.95f);
    // The offset multiplies the scale the object had before: 2 * 3 = 6. It still holds in full
    // just before the duration ends.
    EXPECT_EQ(_object.LocalScale(), Vec3(6.f));
    RunSeconds(0.4f);
    EXPECT_FALSE(scale);
    // An exact match matters: any remainder of the easing would stay, as the component is gone.
    EXPECT_EQ(_object.LocalScale(), Vec3(2.f));
}

TEST_F(SceneBehavioursTest, ASpinIsAboutTheWorldsAxis) {
    // Tilting the object separates its own up axis from the world's. Spinning about its own axis
    // would turn Forward up or down instead of to the right.
    _object.SetRotation(RotationZ(90.f));
    _object.Add<SimpleRotate>()._rotatingSpd = 90.f;
    RunSeconds(1.f);
    EXPECT_TRUE(Faces(Right));
}

TEST_F(SceneBehavioursTest, ASparkleGrowsShrinksAndHopsWithinItsArea) {
    BundleParticleFX& sparkle = _object.Add<BundleParticleFX>();
    // Equal limits take the chance out of the random size, so the peak can be awaited exactly.
    sparkle.minScale = sparkle.maxScale = Vec3(0.7f);
    sparkle.areaBounds = _object.AddRect("Area").SetSize({4.f, 2.f});
    ASSERT_TRUE(RunUntil([&] { return _object.LocalScale() == Vec3(0.7f); }, 1.3f));
    // The object starts at x = 10, outside the area's half width of 2, so this becomes true at the
    // first hop. The scale is 0 in that very frame, so the jump is not seen.
    ASSERT_TRUE(RunUntil([&] { return std::abs(_object.Position().x) <= 2.f; }, 1.3f));
    EXPECT_EQ(_object.LocalScale(), Vec3(0.f));
}

TEST_F(SceneBehavioursTest, TheFogFollowsTheHeight) {
    FogColorChanger& fog = _object.Add<FogColorChanger>();
    fog.cameraTransform = _object;
    _object.SetPosition(Up * 25.f);
    RunFrames();
    EXPECT_EQ(Fog::Tint, Color(0.5f, 0.5f, 1.f));
    // Equal altitudes leave no span to divide by; the tint must still be a proper colour.
    fog.highAltitude = fog.lowAltitude;
    RunFrames();
    EXPECT_EQ(Fog::Tint, Colors::White);
}

TEST_F(SceneBehavioursTest, ExactlyOneVariantIsShown) {
    // This one keeps its empty list, so a frame with nothing to choose from is covered too.
    NewObject().Add<EnableRandomFromList>();
    _object.Add<EnableRandomFromList>()._list = {_object.AddChild("A"), _object.AddChild("B"), _object.AddChild("C")};
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(_object.Children(), &SceneObject::IsActive), 1);
}

TEST_F(SceneBehavioursTest, ContactsAreIgnoredUntilTheBodyHasComeClear) {
    const Collider& wall = Scenes::Root().AddChild("Wall", Right * 10.f).Add<BoxCollider>();
    const Ref delay = _object.Add<CollisionDelay>();
    Collider& own = _object.Add<BoxCollider>(Vec3(6.f, 1.f, 8.f));
    delay->_collider = own;
    delay->_layerMask = LayerSet::All();
    delay->_selfDestroy = true;
    // Check starts the ignoring, so the collider and the mask must be set before it.
    delay->Check();
    // Clear at 1 + 5 from the near face, which is 3 from the middle.
    _object.Translate(Right * 8.9f);
    RunFrames(2);
    EXPECT_TRUE(own.IgnoresContacts(wall));
    // This makes it 6.1, so contacts return and the component removes itself.
    _object.Translate(Right * 0.2f);
    RunFrames();
    EXPECT_FALSE(own.IgnoresContacts(wall));
    EXPECT_FALSE(delay);
}

TEST_F(SceneBehavioursTest, TheAttackMomentComesFromTheAnimationWithItsSide) {
    Animator& animator = _object.Add<Animator>();
    animator.AddState(
        AnimationClip("ThrowLeft", 0.5f).EventAt(0.1f, "OnAttackMomentInt", -1).EventAt(0.2f, "OnAttackMoment"));
    AttackMomentEmitter& emitter = _object.Add<AttackMomentEmitter>();
    std::vector<int> sides;
    emitter.AttackMomentInt.Subscribe(nullptr, [&](int side) { sides.push_back(side); });
    // The plain event carries no side, so 0 marks it in the list.
    emitter.AttackMoment.Subscribe(nullptr, [&] { sides.push_back(0); });
    // One second is twice the clip's length; each event is still expected once.
    RunSeconds(1.f);
    EXPECT_EQ(sides, (std::vector{-1, 0}));
}

} // namespace
} // namespace Drune
