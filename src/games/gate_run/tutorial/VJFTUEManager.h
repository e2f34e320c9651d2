#pragma once

#include "engine/scene/Template.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Button;
}
namespace Drune {
class RQFTUEHand;
}

namespace VJ {

class VJGateManager;
class VJLoadingScreen;
class VJSkillCard;
class VJChestUI;

/// The first stage's lesson: cast the bomb, take the first chest reward and pick the middle gate.
class VJFTUEManager : public Component {
public:
    static constexpr const char* CompletedKey = "FTUECompleted";

    Ref<SceneObject> FTUEClickBlocker;
    Template<RQFTUEHand> HandTemplate;
    Ref<RectTransform> GameCanvas;
    Ref<VJSkillCard> BombCard;
    Ref<Engine::Button> SettingsButton;
    Ref<VJLoadingScreen> LoadingScreen;
    Ref<VJChestUI> ChestUI;
    Ref<VJGateManager> GateManager;
    /// Skips the lesson.
    bool DisableFTUE = false;

    static bool Completed();
    /// Whether the lesson is due: the gates, the chest and the menu follow it too.
    bool IsActive() const;
    static bool IsActiveInScene();

protected:
    /// Before the menu and the run, which ask whether it is due.
    int ExecutionOrder() const override { return -300; }
    void OnWake() override;
    void OnStart() override { StartRoutine(Play()); }

private:
    Routine Play();
    Routine TeachBomb();
    Routine TeachChest();
    Routine TeachGate();
    Ref<RQFTUEHand> PointAt(ObjectRef target) const;
    void Pause(bool paused);

    static inline Ref<VJFTUEManager> _instance;
    bool _clicked = false;
    bool _chestShown = false;
};

} // namespace VJ
