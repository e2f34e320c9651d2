/*
 * Leads a new player through three lessons in a fixed order, written as routines that wait for the
 * player's action. Play awaits the bomb, the chest and the gate in turn and then stores the
 * completion flag. The bomb and chest lessons stop time, raise a click blocker and place a
 * clickable copy of the real control on the canvas. They share one click flag, which works because
 * the lessons never overlap.
 */
#include "games/gate_run/tutorial/VJFTUEManager.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/skills/VJSkillCard.h"

namespace VJ {
namespace {

constexpr float BombEnergy = 2.f;
constexpr float GatesSettleSeconds = 0.5f;

void Dismiss(Ref<RQFTUEHand> hand) {
    if (hand)
        hand->Kill();
}

} // namespace

bool VJFTUEManager::Completed() {
    return Store::GetInt(CompletedKey) == 1;
}

bool VJFTUEManager::IsActive() const {
    return !DisableFTUE && !Completed();
}

// With no manager set, there is no DisableFTUE to ask, so the stored flag alone decides.
bool VJFTUEManager::IsActiveInScene() {
    return _instance ? _instance->IsActive() : !Completed();
}

void VJFTUEManager::OnWake() {
    _instance = this;
}

// Time and blocker change together, so each Pause(true) needs its Pause(false), or the game stays
// frozen behind the blocker.
void VJFTUEManager::Pause(bool paused) {
    Time::SetScale(paused ? 0.f : 1.f);
    FTUEClickBlocker->SetActive(paused);
}

Routine VJFTUEManager::Play() {
    if (!IsActive())
        co_return;
    LoadingScreen->LoadTime = 0.f;
    SettingsButton->SetInteractable(false);
    co_await TeachBomb();
    co_await TeachChest();
    co_await TeachGate();
    // Stored only after the last lesson: a player who quits midway starts again from the bomb.
    Store::SetInt(CompletedKey, 1);
}

/// Time stands still until the one tap casts the bomb.
Routine VJFTUEManager::TeachBomb() {
    // The wait must come before the pause, while the run still goes on and energy can build up.
    co_await Until([] { return VJEnergyManager::Energy >= BombEnergy; });
    Pause(true);
    SceneObject& copy = Clone(BombCard->Object(), GameCanvas, ClonePlace::SameWorld);
    // The copy only takes the tap: its own action would cast a second bomb. The real card casts below, once.
    Button& button = *copy.GetInChildren<Button>();
    button.ClickAction = {};
    button.SetInteractable(true);
    // Cleared before each wait, since a tap left over from an earlier lesson would end it at once.
    _clicked = false;
    button.OnClick.Subscribe(this, [this] { _clicked = true; });
    const Ref<RQFTUEHand> hand = PointAt(button.Object());
    co_await Until([this] { return _clicked; });

    BombCard->CastSkill();
    Pause(false);
    Destroy(copy);
    Dismiss(hand);
}

Routine VJFTUEManager::TeachChest() {
    _chestShown = false;
    // The blocker goes up in the frame that the panel opens, before a tap can reach a line beside the lesson.
    VJChestUI::OnUIShown.Subscribe(this, [this] {
        _chestShown = true;
        Pause(true);
    });
    co_await Until([this] { return _chestShown; });
    // Without this, later chests would pause the game again with no lesson left to resume it.
    VJChestUI::OnUIShown.Unsubscribe(this);

    const VJChestUILine& line = *ChestUI->UILines[0];
    SceneObject& copy = Clone(line.Object(), GameCanvas, ClonePlace::SameWorld);
    // The copy keeps the line's action, which takes reward 0.
    Button& button = *copy.GetInChildren<Button>();
    _clicked = false;
    button.OnClick.Subscribe(this, [this] { _clicked = true; });
    const Ref<RQFTUEHand> hand = PointAt(button.Object());
    co_await Until([this] { return _clicked; });

    Pause(false);
    Destroy(copy);
    Dismiss(hand);
    co_await Seconds(2.f * Time::Delta());
}

/// Only the middle gate answers.
Routine VJFTUEManager::TeachGate() {
    // All gates are shut off first, then the middle one alone is made ready after a short wait.
    GateManager->DeactivateGates();
    co_await Seconds(GatesSettleSeconds);
    VJGate& gate = *GateManager->MiddleGate();
    gate.IsReady = true;
    const Camera* camera = Camera::Main();
    // The hand lives on the canvas but the gate stands in the world, so an empty rect at the
    // gate's screen position serves as the target.
    RectTransform& dummy = GameCanvas->Object().AddRect("DummyGate");
    dummy.SetPosition(Vec3(Vec2(camera->WorldToScreen(gate.ClickPoint->Position())), 0.f));
    const Ref<RQFTUEHand> hand = PointAt(dummy);
    co_await Until([] { return VJGateManager::AnyGatePicked; });
    Dismiss(hand);
    Destroy(dummy);
}

Ref<RQFTUEHand> VJFTUEManager::PointAt(ObjectRef target) const {
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(GameCanvas);
    hand.Init(target);
    return hand;
}

} // namespace VJ
