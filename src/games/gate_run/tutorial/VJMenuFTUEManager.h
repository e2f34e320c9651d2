/*
 * Declares the menu lesson, a routine started in OnStart that ends at once unless IsDue holds. It
 * teaches one card after another and then the start button, each step waiting on the shared click
 * flag.
 */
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

class VJInGameUpgradeCard;
class VJLoadingScreen;

/// After the first lost run: two levels each of energy, attack and health, then the start button.
class VJMenuFTUEManager : public Component {
public:
    static constexpr const char* CompletedKey = "MenuFTUECompleted";

    Ref<SceneObject> FTUEClickBlocker;
    Template<RQFTUEHand> HandTemplate;
    Ref<RectTransform> MenuCanvas;
    Ref<Engine::Button> SettingsButton;
    Ref<VJInGameUpgradeCard> EnergyGenCard;
    Ref<VJInGameUpgradeCard> AttackCard;
    /// Not taught.
    Ref<VJInGameUpgradeCard> DefenceCard;
    Ref<VJInGameUpgradeCard> HealthCard;
    Ref<Engine::Button> StartButton;
    Ref<VJLoadingScreen> LoadingScreen;
    bool DisableFTUE = false;

    static bool Completed();
    bool IsDue() const;

protected:
    // Higher than the -300 of VJFTUEManager, so this lesson comes after that one in the order.
    int ExecutionOrder() const override { return -290; }
    void OnStart() override { StartRoutine(Play()); }

private:
    Routine Play();
    Routine TeachCard(Ref<VJInGameUpgradeCard> card);
    Routine TeachStart();

    // Set by the tap on the current copy and reset before each wait.
    bool _clicked = false;
};

} // namespace VJ
