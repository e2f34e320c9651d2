#include "games/gate_run/tutorial/VJMenuFTUEManager.h"

#include "engine/scene/Clone.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"

namespace VJ {
namespace {

void Dismiss(Ref<RQFTUEHand> hand) {
    if (hand)
        hand->Kill();
}

/// A copy over the blocker, in the same place.
SceneObject& CopyAbove(const SceneObject& original, ObjectRef canvas) {
    return Clone(original, canvas, ClonePlace::SameWorld);
}

} // namespace

bool VJMenuFTUEManager::Completed() {
    return Store::GetInt(CompletedKey) == 1;
}

bool VJMenuFTUEManager::IsDue() const {
    return !DisableFTUE && !Completed() && VJFTUEManager::Completed() && VJPlayer::DeathCount() == 1;
}

Routine VJMenuFTUEManager::Play() {
    if (!IsDue())
        co_return;
    LoadingScreen->LoadTime = 0.f;
    SettingsButton->SetInteractable(false);
    FTUEClickBlocker->SetActive(true);
    // The cards stand in their row only once the first frame has been laid out.
    co_await NextFrame();
    for (const Ref<VJInGameUpgradeCard>& card :
         {EnergyGenCard, EnergyGenCard, AttackCard, AttackCard, HealthCard, HealthCard})
        co_await TeachCard(card);
    co_await TeachStart();
    FTUEClickBlocker->SetActive(false);
    Store::SetInt(CompletedKey, 1);
}

/// The copy buys through its own action, whatever the gold.
Routine VJMenuFTUEManager::TeachCard(Ref<VJInGameUpgradeCard> card) {
    SceneObject& copy = CopyAbove(card->Object(), MenuCanvas);
    VJInGameUpgradeCard& copied = *copy.Get<VJInGameUpgradeCard>();
    copied.FTUECard = true;
    copied.Refresh();
    _clicked = false;
    copied.UpgradeButton->OnClick.Subscribe(this, [this] { _clicked = true; });
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(MenuCanvas);
    hand.Init(copied.FTUEClickPoint);
    co_await Until([this] { return _clicked; });
    Dismiss(hand);
    Destroy(copy);
    // The real card shows the level that the copy bought.
    card->Refresh();
}

Routine VJMenuFTUEManager::TeachStart() {
    SceneObject& copy = CopyAbove(StartButton->Object(), MenuCanvas);
    _clicked = false;
    copy.Get<Button>()->OnClick.Subscribe(this, [this] { _clicked = true; });
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(MenuCanvas);
    hand.Init(copy);
    co_await Until([this] { return _clicked; });
    Dismiss(hand);
    Destroy(copy);
}

} // namespace VJ
