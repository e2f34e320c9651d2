#pragma once

#include "engine/scene/SceneObject.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace _Fishing {

/// The shore's pieces that the hook, the viking and the spawner are wired to.
struct ShoreParts {
    Engine::Camera& ShoreCamera;
    Animator& FisherAnimator;
    Animator& RodAnimator;
    /// The rod's tip, where the rope begins.
    SceneObject& RodTip;
    /// Where a caught fish leaves the water.
    SceneObject& FishingHole;
    std::vector<Ref<Transform>> LandingSpots;
    /// Off screen to the right, where the goblins come from.
    std::vector<Ref<Transform>> EnemySpawnPoints;
    /// Where the viking stands.
    Vec3 VikingPosition;
};

/// The land above the lake: its camera over the top of the screen, the light, the fisher at the hole with his rod, the
/// landing spots of the catch and the goblins' spawn points.
ShoreParts AddShore(SceneObject& root);

} // namespace _Fishing
