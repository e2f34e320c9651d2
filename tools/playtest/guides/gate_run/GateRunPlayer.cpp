/*
 * Plays gate-run worlds from menu to menu. Play repeats PlayRun until the wanted world is reached
 * or too many defeats follow each other; PlayRun shops in the menu, starts the run, calls Step at
 * short intervals until the end screen shows, and then leaves it. Step and MakeSensibleMoves take
 * the first move that applies, so the order of their calls is the order of importance. An idle
 * player skips the shopping but fights in the same way.
 */
#include "playtest/guides/gate_run/GateRunPlayer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/menu/VJEndUI.h"
#include "games/gate_run/menu/VJMainMenu.h"
#include "games/gate_run/menu/VJSkillUnlockedUI.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillCard.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/skills_tab/VJChestGambleUI.h"
#include "games/gate_run/skills_tab/VJUISkillCard.h"
#include "games/gate_run/skills_tab/VJUISkillCardUpgradeUI.h"

#include <fmt/format.h>

namespace Playtest {

using namespace VJ;

namespace {

constexpr double GlanceSeconds = 0.2;
constexpr double PauseSeconds = 0.6;
/// No stage of a sensible run lasts this long in game time.
constexpr double LongestRunSeconds = 1800.0;
constexpr int MostDefeats = 20;
// Checked before MostDefeats and smaller, so an idle player stops quietly where a spending one
// would fail later.
constexpr int MostIdleDefeats = 8;

Ref<VJGameManager> Game() {
    return VJGameManager::Instance();
}

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

// The manager exists both in the menu and in a run, so the started flag and the visible canvas
// tell them apart.
bool InMenu() {
    const Ref<VJGameManager> game = Game();
    return game && !VJGameManager::HasRunStarted && game->MainMenu && IsShown(game->MainMenu->MainMenuCanvas->Object());
}

bool IsEndShown() {
    const Ref<VJGameManager> game = Game();
    return game && game->EndUI && game->EndUI->Object().IsActive();
}

/// How much a sensible player wants an offer: new power first, then attack, health and armor, then money.
int Appeal(VJChestReward reward) {
    // The hundreds of the enum's value name its group: 312 falls into group 3 and scores 5, unless
    // it is a skill. Renumbering the enum would change the choices here.
    const int kind = int(reward) / 100;
    if (IsSkill(reward))
        return 6;
    switch (kind) {
    case 3: return 5;
    case 4: return reward == VJChestReward::MaxHPBumpPercent ? 5 : 3;
    // With armor at its cap the offer scores 0, below all others, and is taken only when nothing
    // better is shown.
    case 2: return VJSkillConstants::IsPlayerArmorMaxed() ? 0 : 4;
    default: return 1;
    }
}

int Appeal(VJGateType type) {
    switch (type) {
    case VJGateType::Skill: return 6;
    case VJGateType::Attack: return 5;
    case VJGateType::Health: return 4;
    case VJGateType::Boss: return 4;
    case VJGateType::Defense: return 3;
    case VJGateType::Random: return 2;
    default: return 1;
    }
}

} // namespace

void GateRunPlayer::Play(int worlds) {
    // The count is a goal, not a number of runs to add. WorldIndex counts from 1, so with worlds
    // at 3 and WorldIndex at 2 the loop plays worlds 1 and 2, and ends when WorldIndex reaches 4.
    for (int defeats = 0; VJGameManager::WorldIndex() - 1 < worlds;) {
        const int world = VJGameManager::WorldIndex() - 1;
        if (int(_attempts.size()) <= world)
            _attempts.resize(std::size_t(world) + 1);
        Run run{.World = world, .StartSeconds = Time::PreciseNow()};
        PlayRun(run);
        // A win shows only in WorldIndex having moved on, which is why the world was noted before
        // the run.
        const bool isWon = VJGameManager::WorldIndex() - 1 > world;
        fmt::print("world {} attempt {} {} wave {}/{} seconds {:.0f}\n", world, ++_attempts[std::size_t(world)],
                   isWon ? "won" : "lost", run.Stages, Game() ? Game()->LevelConfig().StageCount() : 0,
                   Time::PreciseNow() - run.StartSeconds);
        // Pushes the line out at once, so that progress can be followed even when the output is
        // buffered.
        std::fflush(stdout);
        // Only defeats in a row count; a win starts again from 0.
        defeats = isWon ? 0 : defeats + 1;
        if (_isIdle && defeats == MostIdleDefeats)
            return fmt::print("stopped at world {} after {} defeats\n", world, defeats);
        if (defeats == MostDefeats)
            Fail("autoplay gives up: it has lost world {} {} times in a row", world, defeats);
    }
}

/// From the menu (or wherever the game stands) to the next menu.
void GateRunPlayer::PlayRun(Run& run) {
    _hands.KeepTrying("reach the gate-run game", [] { return bool(Game()); });
    if (InMenu()) {
        if (!_isIdle)
            SpendInMenu();
        _hands.KeepTrying("start a run", [this] { return StartRun(); });
    }
    // The deadline is set after the menu, so shopping does not use it up, though the reported
    // seconds include it.
    const double deadline = Time::PreciseNow() + LongestRunSeconds;
    while (!IsEndShown()) {
        if (Time::PreciseNow() > deadline)
            Fail("a gate run stalls at stage {}", VJGameManager::StageIndex + 1);
        // Keeps the furthest stage reached, even if the index is set back before the run ends.
        run.Stages = std::max(run.Stages, VJGameManager::StageIndex + 1);
        Step();
        _hands.Wait(GlanceSeconds);
    }
    const Ref<VJGameManager> ended = Game();
    // The end screen being gone is not enough: a manager other than the one that ended must be
    // there, or the next run could begin on the old one.
    _hands.KeepTrying("leave the end screen", [this, ended] { return !LeaveEndScreen() && Game() && Game() != ended; });
}

// Stops at the first move made, so each look at the game leads to one action.
bool GateRunPlayer::Step() {
    return TapTutorialHand() || TakeOffer() || PickGate() || CastSkill();
}

bool GateRunPlayer::MakeSensibleMoves() {
    if (!Game())
        return false;
    if (InMenu())
        return StartRun();
    return LeaveEndScreen() || Step();
}

bool GateRunPlayer::TapTutorialHand() {
    if (Scenes::FindAll<RQFTUEHand>().empty())
        return false;
    // The gate's hand points into the world, where there is no button to find.
    return _hands.FollowTutorialHand() || PickGate();
}

bool GateRunPlayer::CastSkill() {
    const Ref<VJGameManager> game = Game();
    if (!game || !game->SkillManager)
        return false;
    std::vector<Ref<VJSkillCard>> cards = game->SkillManager->_skillCards;
    // The list is a copy, so putting the default card in front leaves the manager's own list as it
    // was. That card is therefore tried before the rest.
    cards.insert(cards.begin(), game->SkillManager->_defaultSkillCard);
    // Casting without an enemy in sight wastes the energy.
    if (!game->EnemySpawner || game->Player->FindTarget() == nullptr)
        return false;
    for (const Ref<VJSkillCard>& card : cards)
        if (card && card->_button && card->_button->IsLive() && _hands.Tap(card->_button->Object()))
            return true;
    return false;
}

bool GateRunPlayer::TakeOffer() {
    const Ref<VJGameManager> game = Game();
    if (!game || !game->ChestManager)
        return false;
    const VJChestUI& ui = *game->ChestManager->ChestUI;
    // Waits until the panel has grown to full size, and does not choose again after a reward is
    // selected.
    if (!IsShown(ui._screen) || ui.RewardSelected || ui._panel->LocalScale().x < 1.f)
        return false;
    Ref<VJChestUILine> best;
    // On equal appeal the upper line in the list stays.
    for (const Ref<VJChestUILine>& line : ui.UILines)
        if (!best || Appeal(line->Reward) > Appeal(best->Reward))
            best = line;
    return _hands.Tap(best->Object());
}

bool GateRunPlayer::PickGate() {
    const Ref<VJGameManager> game = Game();
    const Camera* camera = Camera::Main();
    // Once any gate is picked, there is nothing to tap until the flag is cleared.
    if (!game || !game->GateManager || !camera || VJGateManager::AnyGatePicked)
        return false;
    // A gate that stands partly beyond the edge is tapped where it can be seen.
    const Rect view = camera->PixelRect();
    Ref<VJGate> best;
    Vec2 bestPoint{0.f};
    for (const Ref<VJGate>& gate : game->GateManager->_gates) {
        if (!gate || !gate->IsReady || !gate->Object().IsActive())
            continue;
        const Vec2 point(camera->WorldToScreen(gate->ClickPoint->Position()));
        // A gate counts only if its click point lies in the camera's view. Health and Boss gates
        // both score 4, so between them the first in the list is kept.
        if (view.Contains(point) && (!best || Appeal(gate->GateType()) > Appeal(best->GateType()))) {
            best = gate;
            bestPoint = point;
        }
    }
    if (!best)
        return false;
    _hands.TapAt(bestPoint);
    return true;
}

// False means mostly that no end screen is up. Waiting for its buttons to come alive counts as a
// move, so the callers do not go on to Step.
bool GateRunPlayer::LeaveEndScreen() {
    const Ref<VJGameManager> game = Game();
    if (!IsEndShown())
        return false;
    const VJEndUI& end = *game->EndUI;
    // The unlocked skill's panel is dealt with before the retry button.
    if (IsShown(end._skillUnlockedUI->Object()) && end._skillUnlockedUI->Button->IsLive())
        return _hands.Tap(end._skillUnlockedUI->Button->Object());
    if (end._retryButton->IsLive() && end._retryButton->Object().IsActive())
        return _hands.Tap(end._retryButton->Object());
    _hands.Wait(GlanceSeconds);
    return true;
}

bool GateRunPlayer::StartRun() {
    if (!InMenu())
        return true;
    // After a lesson's tap the run has not started yet, so the answer is false and the caller has
    // to ask again.
    if (TapTutorialHand())
        return false;
    const Ref<VJGameManager> game = Game();
    const Ref<SceneObject> start = game->MainMenu->BattleContent->Object().Find("StartButton");
    // The start button belongs to the battle content, so that tab is opened before the tap.
    if (game->MainMenu->ActiveContent != game->MainMenu->BattleContent)
        _hands.TapButton("BattleTab");
    return start && _hands.Tap(start);
}

void GateRunPlayer::SpendInMenu() {
    _hands.Wait(PauseSeconds);
    // The menu's own lesson spends for the player.
    if (!Scenes::FindAll<RQFTUEHand>().empty())
        return;
    // Skills are upgraded only once per visit, so tokens from the chests bought next wait for the
    // following one.
    UpgradeSkills();
    BuyChests();
    BuyUpgrades();
}

/// The cheapest card first, and armor only until the cap.
void GateRunPlayer::BuyUpgrades() {
    _hands.TapButton("BattleTab");
    _hands.Wait(PauseSeconds);
    for (int purchases = 0; purchases < 200; ++purchases) {
        Ref<VJInGameUpgradeCard> cheapest;
        // The cards are searched again after each purchase, as it can change prices and which
        // buttons are live. The loop ends when none is live, or after 200 purchases.
        for (VJInGameUpgradeCard* card : Scenes::FindAll<VJInGameUpgradeCard>())
            if (card->UpgradeButton->IsLive() && (!cheapest || card->Price() < cheapest->Price()))
                cheapest = card;
        if (!cheapest || !_hands.Tap(cheapest->UpgradeButton->Object()))
            return;
        _hands.Wait(GlanceSeconds);
    }
}

void GateRunPlayer::UpgradeSkills() {
    _hands.TapButton("SkillsTab");
    _hands.Wait(PauseSeconds);
    for (VJUISkillCard* card : Scenes::FindAll<VJUISkillCard>()) {
        // The card must be unlocked, have its tokens and be covered by the diamonds before its
        // panel is opened at all.
        if (!card->SkillConfig->IsUnlocked() || card->TokenAmount() < card->UpgradeThreshold() ||
            VJCurrencyManager::Diamond() < card->UpgradeCost())
            continue;
        const Ref<VJUISkillCard> target = card;
        if (!_hands.Tap(card->Object()))
            continue;
        _hands.Wait(PauseSeconds);
        const Ref<VJUISkillCardUpgradeUI> panel = target->_upgradeUI;
        // One visit to the panel takes as many levels as the button allows.
        while (panel->_upgradeButton->IsLive() && _hands.Tap(panel->_upgradeButton->Object()))
            _hands.Wait(GlanceSeconds);
        _hands.TapButton("SkillUpgrade/Popup/Panel/CloseButton");
        _hands.Wait(PauseSeconds);
    }
}

/// Diamonds left after the skills go into chests, whose tokens the skills need.
void GateRunPlayer::BuyChests() {
    _hands.TapButton("ChestTab");
    _hands.Wait(PauseSeconds);
    for (VJChestGambleUI* gamble : Scenes::FindAll<VJChestGambleUI>()) {
        const Ref<VJChestGambleUI> chests = gamble;
        // The limit of ten counts taps, so a tap on the button for ten uses up only one of them.
        for (int bought = 0; bought < 10 && chests->_purchaseOneButton->IsLive(); ++bought) {
            const Ref<Button> button =
                chests->_purchaseTenButton->IsLive() ? chests->_purchaseTenButton : chests->_purchaseOneButton;
            if (!_hands.Tap(button->Object()))
                break;
            _hands.Wait(PauseSeconds);
            // The result is closed before the next purchase, since it opens over the chests.
            _hands.TapButton("ChestResult/Popup/Panel/CloseButton");
            _hands.Wait(PauseSeconds);
        }
    }
}

} // namespace Playtest
