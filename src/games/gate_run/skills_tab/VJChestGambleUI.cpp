/*
 * Sells chests for diamonds and shows their contents on a result panel. A purchase runs through
 * Buy, which checks the balance, rolls one amount each of gold, diamonds and tokens, and passes
 * them to Init. Init pays the amounts out while it builds the reward cards, and cuts the tokens
 * into random shares for the unlocked skills. The price is taken after that payout. From OnStart
 * to OnDestroy a subscription keeps the buttons in step with the diamond balance.
 */
#include "games/gate_run/skills_tab/VJChestGambleUI.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/menu/VJRewardCard.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/SkillLists.h"

#include <algorithm>

namespace VJ {
namespace {

constexpr float OpenSeconds = 0.2f;
constexpr int TenChests = 10;

} // namespace

// A share is the gap between neighbouring cuts, with 0 and total as the outer ends, so the shares
// add up to total. For total 10 and cuts {7, 3}, the sorted cuts 3 and 7 give 3, 4 and 3. Two
// equal cuts give a share of 0, and no cuts give the single share total.
std::vector<int> VJChestGambleUI::SharesAt(int total, std::vector<int> cuts) {
    std::ranges::sort(cuts);
    std::vector<int> shares;
    int from = 0;
    for (const int cut : cuts) {
        shares.push_back(cut - from);
        from = cut;
    }
    shares.push_back(total - from);
    return shares;
}

std::vector<int> VJChestGambleUI::DistributeRandomly(int total, int parts) {
    // Without this return, SharesAt would still give one share for no parts, and Init would index
    // a skill that is not in its list.
    if (parts <= 0)
        return {};
    std::vector<int> cuts;
    for (int i = 0; i < parts - 1; ++i)
        cuts.push_back(Random::Range(1, total));
    return SharesAt(total, std::move(cuts));
}

void VJChestGambleUI::OnStart() {
    RefreshButtons();
    _purchaseOnePriceText->SetText(Format("<sprite=0> {0}", _purchaseOnePrice));
    _purchaseTenPriceText->SetText(Format("<sprite=0> {0}", _purchaseTenPrice));
    VJCurrencyManager::OnDiamondChanged.Subscribe(this, &VJChestGambleUI::RefreshButtons);
}

void VJChestGambleUI::OnDestroy() {
    VJCurrencyManager::OnDiamondChanged.Unsubscribe(this);
}

void VJChestGambleUI::RefreshButtons() {
    const int diamonds = VJCurrencyManager::Diamond();
    _purchaseOneButton->SetInteractable(diamonds >= _purchaseOnePrice);
    _purchaseTenButton->SetInteractable(diamonds >= _purchaseTenPrice);
    _notificationBubble->SetActive(diamonds >= _purchaseOnePrice);
}

void VJChestGambleUI::PurchaseOneChest() {
    Buy(_purchaseOnePrice, 1);
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

void VJChestGambleUI::PurchaseTenChests() {
    Buy(_purchaseTenPrice, TenChests);
    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
}

void VJChestGambleUI::Buy(int price, int multiplier) {
    // Nothing is sold that the player cannot pay for.
    if (VJCurrencyManager::Diamond() < price)
        return;
    // A result panel that is still open gives way first, or its cards would stay behind for good.
    if (_chestGambleUI->IsActiveSelf())
        Close();
    // Ten chests are one roll over scaled bounds, not ten rolls: with the default bounds the gold
    // is one number from 900 to 1799.
    const int gold = Random::Range(_goldPerChestMin * multiplier, _goldPerChestMax * multiplier);
    const int diamonds = Random::Range(_diamondPerChestMin * multiplier, _diamondPerChestMax * multiplier);
    const int tokens = Random::Range(_tokenPerChestMin * multiplier, _tokenPerChestMax * multiplier);
    Init(gold, diamonds, tokens);
    // The balance is read again because Init has just added the won diamonds; one read before Init
    // would erase them. With 49 diamonds, a price of 49 and 20 won, it goes 49, 69, 20.
    VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() - price);
    SoundManager::PlayClip("Click", {.volume = 0.5f});
}

void VJChestGambleUI::Init(int gold, int diamonds, int tokens) {
    _chestGambleUI->SetActive(true);
    ScaleTo(_content, 1.f, OpenSeconds).From(0.f).With(Ease::OutBack).OwnedBy(this);
    _cards.clear();
    AddCard(gold, _goldIcon, false);
    VJCurrencyManager::SetGold(VJCurrencyManager::Gold() + gold);
    AddCard(diamonds, _diamondIcon, false);
    VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() + diamonds);

    const std::vector<const VJSkillConfig*> unlocked = UnlockedSkills();
    const std::vector<int> shares = DistributeRandomly(tokens, int(unlocked.size()));
    // Shares and unlocked skills run in parallel, one share to a skill. A share of 0, from two
    // equal cuts, gets no card and no tokens.
    for (std::size_t i = 0; i < shares.size(); ++i) {
        if (shares[i] <= 0)
            continue;
        AddCard(shares[i], unlocked[i]->Icon, true);
        VJCurrencyManager::AddToken(unlocked[i]->SkillName, shares[i]);
    }
}

void VJChestGambleUI::AddCard(int amount, Sprite icon, bool isSkill) {
    VJRewardCard& card = _rewardCardTemplate.InstantiateUnder(_rewardsParent);
    card.Init(ToText(amount), icon, isSkill);
    _cards.push_back(card.Object());
}

void VJChestGambleUI::Close() {
    _chestGambleUI->SetActive(false);
    for (const Ref<SceneObject>& card : _cards)
        if (card)
            Destroy(*card);
    _cards.clear();
    _notificationBubble->SetActive(false);
}

} // namespace VJ
