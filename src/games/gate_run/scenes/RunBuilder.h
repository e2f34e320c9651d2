#pragma once

#include "engine/scene/SceneObject.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Camera;
class Image;
} // namespace Engine

namespace VJ {

class VJGameManager;
class VJGateManager;
class VJPlayer;
class VJSkillManager;

/// What the run adds to the scene: the world with the hero, the enemies' spawner, the gates and the skills, and the
/// run's canvas with the bottom bar of skill cards. The scene wires the menu, chest, energy, end screen and tutorials
/// into `GameManager` afterwards.
struct VJRunParts {
    /// The main camera, at the menu's view until the run starts.
    Ref<Camera> MainCamera;
    Ref<VJGameManager> GameManager;
    Ref<VJPlayer> Player;
    Ref<VJSkillManager> SkillManager;
    Ref<VJGateManager> GateManager;
    /// Carries the near scenery, which must reach `SceneryLength` units right of the view's left edge.
    Ref<Transform> BackgroundObjects;
    /// Carries the far scenery; it walks half as far.
    Ref<Transform> SlowBackground;
    /// Where the chest stops, 10 units right of which it waits hidden, outside `BackgroundObjects`.
    Vec3 ChestPoint{0.f};
    /// The run's canvas; the bars are its children.
    Ref<RectTransform> GameCanvas;
    /// Shown during the run: holds the skill cards; the energy display goes above them.
    Ref<RectTransform> BottomUI;
    /// Free room at the top of the run's canvas for the top bar.
    Ref<RectTransform> TopUI;
    /// The top bar's picture of the last gate, which a picked gate's icon flies to.
    Ref<Image> TopBarGateImage;
};

/// Registers the run's tables, templates and sounds.
void RegisterRunContent();
/// Builds the run's objects under the scene's root.
VJRunParts BuildRun(SceneObject& root);

} // namespace VJ
