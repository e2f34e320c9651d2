/*
 * Runs the skill tree lesson as one coroutine: it makes sure the wallet covers the next upgrade,
 * points an animated hand at the tree's tab and, after that click, at the upgrade button. The
 * click handlers only raise a flag and unsubscribe; the coroutine waits on the flags and moves the
 * lesson on. A lesson left halfway leaves the completed key unwritten, so it is due again.
 */
#include "games/road_duel/tutorial/RQFTUESkillTree.h"

#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/resources/GlobalInventory.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/tutorial/RQFTUEMainMenu.h"
#include "widgets/skilltree/SkillTreeManager.h"

namespace RQ {
namespace {

constexpr float HandFrameSeconds = 0.1f;

} // namespace

bool RQFTUESkillTree::IsDue() {
    return Store::GetInt(CompletedKey) != 1 && Store::GetInt(RQMainMenu::GameFTUECompletedKey) == 1 &&
           Store::GetInt(RQFTUEMainMenu::CompletedKey) == 1;
}

void RQFTUESkillTree::OnStart() {
    if (DisableFTUE) {
        Store::SetInt(CompletedKey, 1);
        return;
    }
    if (IsDue())
        StartRoutine(Play());
}

Routine RQFTUESkillTree::Play() {
    co_await NextFrame();
    const int price = SkillTreeManager->GetNextUpgradeRequiredAmount();
    if (price == -1) {
        // Everything is bought: there is no button to point at.
        Store::SetInt(CompletedKey, 1);
        co_return;
    }
    GlobalInventory& wallet = *GlobalInventory::Instance();
    // Adds only the difference: at a price of 5 with 3 tokens held it gives 2. Repeating the
    // lesson with the tokens unspent therefore gives nothing more.
    if (wallet.GetCurrentUpgradeTokenAmount() < price)
        wallet.AddUpgradeToken(price - wallet.GetCurrentUpgradeTokenAmount());
    PerkButtonUI->SetActive(true);
    LevelTabClickBlocker->SetActive(true);
    // Cleared before subscribing, so that a click arriving from here on cannot be overwritten.
    _perkButtonClicked = false;
    RQMainMenu::OnPerkButtonClicked.Subscribe(this, &RQFTUESkillTree::OnPerkButtonClicked);
    AnimateHand(PerkButtonHand);
    co_await Until([this] { return _perkButtonClicked; });
    _clickSequence.Kill();
    PerkButtonUI->SetActive(false);
    UpgradeButtonUI->SetActive(true);
    _upgradeButtonClicked = false;
    SkillTreeManager->UpgradeButton().OnClick.Subscribe(this, &RQFTUESkillTree::OnUpgradeButtonClicked);
    AnimateHand(UpgradeButtonHand);
    co_await Until([this] { return _upgradeButtonClicked; });
    _clickSequence.Kill();
    UpgradeButtonUI->SetActive(false);
    LevelTabClickBlocker->SetActive(false);
    Store::SetInt(CompletedKey, 1);
}

void RQFTUESkillTree::AnimateHand(Ref<Image> hand) {
    _clickSequence.Kill();
    // An empty sprite list must stop here, because showNext takes the index modulo its size.
    if (HandSprites.empty() || !hand)
        return;
    // The counter lives inside the lambda and goes on between calls: three sprites show as 0, 1,
    // 2, 0 and so on, one every 0.1 seconds.
    const auto showNext = [this, hand, shown = std::size_t(0)]() mutable {
        if (hand)
            hand->SetSprite(HandSprites[shown++ % HandSprites.size()]);
    };
    _clickSequence = Sequence(this).Call(showNext).Wait(HandFrameSeconds).Forever().RealTime();
}

void RQFTUESkillTree::OnPerkButtonClicked() {
    _perkButtonClicked = true;
    RQMainMenu::OnPerkButtonClicked.Unsubscribe(this, &RQFTUESkillTree::OnPerkButtonClicked);
}

void RQFTUESkillTree::OnUpgradeButtonClicked() {
    _upgradeButtonClicked = true;
    if (SkillTreeManager)
        SkillTreeManager->UpgradeButton().OnClick.Unsubscribe(this, &RQFTUESkillTree::OnUpgradeButtonClicked);
}

void RQFTUESkillTree::OnDestroy() {
    // The menu's event is static and outlives this component, so a lesson cut short must take its
    // handler off here.
    RQMainMenu::OnPerkButtonClicked.Unsubscribe(this, &RQFTUESkillTree::OnPerkButtonClicked);
    if (SkillTreeManager)
        SkillTreeManager->UpgradeButton().OnClick.Unsubscribe(this, &RQFTUESkillTree::OnUpgradeButtonClicked);
    _clickSequence.Kill();
}

} // namespace RQ
