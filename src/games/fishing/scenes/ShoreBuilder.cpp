/*
 * Builds the scenery above the ice with its camera and light, and gives the fisher and the rod
 * their clips. The rod hangs in the fisher's hand and the rope's start at the rod's tip, so one
 * tug moves all three. AddShore returns the places and animators that the lake, the viking and the
 * spawner are connected to. Scenery goes on the shore's layer, while the marker points are bare
 * positions.
 */
#include "games/fishing/scenes/ShoreBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Model.h"
#include "games/fishing/scenes/Layers.h"
#include "games/fishing/scenes/ViewFit.h"

namespace _Fishing {
namespace {

/// The shore view takes the top of the screen, the lake view the rest.
constexpr float ShoreViewShare = 0.48f;

Quat Yaw(float degrees) {
    return Quat(glm::radians(Vec3(0.f, degrees, 0.f)));
}

// Uses the upper part of the screen, from 0.52 to 1, where the lake's view ends.
Camera& AddShoreCamera(SceneObject& root) {
    Camera& camera = root.AddChild("ShoreCamera", {3.f, 2.9f, -14.f}).Add<Camera>();
    camera.Object().SetRotation(Quat(glm::radians(Vec3(5.f, 0.f, 0.f))));
    camera.IsOrthographic = false;
    camera.FieldOfView = 36.f;
    camera.Background = Color::Hex(0xa9dcff);
    camera.Viewport = {{0.f, 1.f - ShoreViewShare}, {1.f, 1.f}};
    camera.Depth = 1;
    camera.CullingMask.Set(Layers::LakeView, false);
    // The fisher at the left and the goblins walking in at the right stay in sight in narrow windows too.
    ViewFit& fit = camera.Object().Add<ViewFit>();
    // Around the camera's x of 3 this width spans about -2.75 to 8.75, which includes the fisher
    // at -1.3.
    fit.MinWidth = 11.5f;
    // The distance from the camera at z -14 to the plane z 0; the two must be changed together.
    fit.Distance = 14.f;
    SceneObject& light = root.AddChild("Light");
    light.SetRotation(Quat(glm::radians(Vec3(50.f, -30.f, 0.f))));
    light.Add<DirectionalLight>().Ambient = Color::Hex(0x8a90b8);
    return camera;
}

/// "Idle" and "Pull", the tug on the line that every reset of the hook asks for with "DoAction".
Animator& AddFisherClips(SceneObject& fisher) {
    Animator& animator = fisher.Add<Animator>();
    // A swing up by `lift` degrees that peaks at 0.15 s and is back at 0.45 s, the length of
    // "Pull". The body's lift has the same key times, so arms and body move as one.
    const auto arms = [](float lift) {
        return RotationCurve{
            {0.f, NoRotation}, {0.15f, Quat(glm::radians(Vec3(-lift, 0.f, 0.f)))}, {0.45f, NoRotation}};
    };
    animator.AddState(AnimationClip("Idle", 2.f, Wrap::Loop)
                          .Track("body/head", Animated::Y, Curve::Smooth({{0.f, 0.f}, {1.f, 0.03f}, {2.f, 0.f}})));
    animator.AddState(AnimationClip("Pull", 0.45f)
                          .Turn("body/arm_r", arms(50.f))
                          .Turn("body/arm_l", arms(35.f))
                          .Track("body", Animated::Y, Curve::Smooth({{0.f, 0.f}, {0.15f, 0.08f}, {0.45f, 0.f}}))
                          .Then("Idle", 0.1f));
    animator.AddTrigger("DoAction", "Pull", 0.05f);
    animator.Play("Idle");
    return animator;
}

// Answers to the same "DoAction" as the fisher, and the pole bends furthest at 0.15 s too, so the
// two fit together when both are triggered at once.
Animator& AddRodClips(SceneObject& rod) {
    Animator& animator = rod.Add<Animator>();
    // Has no tracks; it is only the state to rest in and to return to after a bend.
    animator.AddState(AnimationClip("Idle", 1.f));
    animator.AddState(
        AnimationClip("Bend", 0.5f)
            .Turn("handle/pole",
                  {{0.f, NoRotation}, {0.15f, Quat(glm::radians(Vec3(-25.f, 0.f, 0.f)))}, {0.5f, NoRotation}})
            .Then("Idle"));
    animator.AddTrigger("DoAction", "Bend");
    animator.Play("Idle");
    return animator;
}

// Makes one numbered child for each place, counting from 0, and returns them in the given order.
// With a model the points are visible, as the landing spots are; without one they only mark a
// position.
std::vector<Ref<Transform>> AddPoints(SceneObject& parent, const char* name, std::initializer_list<Vec3> places,
                                      const char* model = nullptr) {
    std::vector<Ref<Transform>> points;
    int i = 0;
    for (const Vec3 place : places) {
        SceneObject& point = parent.AddChild(fmt::format("{}{}", name, i++), place);
        if (model)
            Layers::SetLayerOfTree(Model::Instantiate(model, point), Layers::ShoreView);
        points.push_back(Ref<Transform>(point));
    }
    return points;
}

} // namespace

ShoreParts AddShore(SceneObject& root) {
    Camera& camera = AddShoreCamera(root);
    SceneObject& shore = root.AddChild("Shore");
    Layers::SetLayerOfTree(Model::Instantiate("fishing/models/shore", shore), Layers::ShoreView);
    SceneObject& hole = Model::Instantiate("fishing/models/hole", shore, {0.f, 0.02f, 0.2f});
    hole.SetName("Hole");
    Layers::SetLayerOfTree(hole, Layers::ShoreView);
    // A bare point above the hole's model, used as the place of the splash and as the hook's
    // reference to the hole.
    SceneObject& fishingHole = shore.AddChild("FishingHole", {0.f, 0.4f, 0.2f});

    SceneObject& fisher = Model::Instantiate("fishing/models/fisher", shore, {-1.3f, 0.f, 0.5f});
    fisher.SetName("Fisher");
    fisher.SetLocalRotation(Yaw(-70.f));
    fisher.Add<BlobShadow>().GroundHeight = 0.02f;
    Animator& fisherAnimator = AddFisherClips(fisher);
    // The hand is below the right arm, so "Pull" carries the rod along. The path is not checked,
    // so the fisher model must have it.
    SceneObject& hand = *fisher.Find("body/arm_r/hand");
    SceneObject& rod = Model::Instantiate("fishing/models/rod", hand);
    rod.SetName("Rod");
    rod.SetLocalRotation(Quat(glm::radians(Vec3(-35.f, 0.f, 0.f))));
    Animator& rodAnimator = AddRodClips(rod);
    // Must come after the rod is attached, so that this one call covers the rod as well.
    Layers::SetLayerOfTree(fisher, Layers::ShoreView);

    SceneObject& spots = shore.AddChild("LandingSpots");
    auto landing = AddPoints(spots, "Spot",
                             {{0.9f, 0.f, -0.6f},
                              {1.5f, 0.f, 0.4f},
                              {2.1f, 0.f, -0.4f},
                              {1.2f, 0.f, 1.0f},
                              {1.9f, 0.f, 1.2f},
                              {0.7f, 0.f, 0.9f}},
                             "fishing/models/landing_spot");
    SceneObject& spawns = root.AddChild("EnemySpawnPoints");
    // When the view is 11.5 wide it ends near x 8.75, left of all four points, so enemies start
    // out of sight and walk in.
    auto enemies =
        AddPoints(spawns, "SpawnPoint", {{10.f, 0.f, 0.8f}, {10.5f, 0.f, 1.8f}, {11.f, 0.f, 0.4f}, {10.3f, 0.f, 2.4f}});
    // The tip is below the pole that "Bend" turns, so whatever hangs on it follows the bend. The
    // last value is where the viking stands.
    return {camera,      fisherAnimator,     rodAnimator,        *rod.Find("handle/pole/tip"),
            fishingHole, std::move(landing), std::move(enemies), {2.6f, 0.f, 0.9f}};
}

} // namespace _Fishing
