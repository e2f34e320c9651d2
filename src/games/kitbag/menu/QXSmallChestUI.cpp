/*
 * Draws one chest as locked, ready or claimed, and pays out its currency and equipment on a claim.
 * Init must come first, since the claim key, the icons and the rewards depend on what it stores.
 * Claim grants the rewards and then records itself in Prefs, which lets the manager replace the
 * row. Flying rewards therefore belong to the flight owner or the menu canvas, not to the chest.
 */
#include "games/kitbag/menu/QXSmallChestUI.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/tutorial/QXEquipmentFTUEManager.h"

namespace Kitbag {
namespace {

constexpr std::string_view ClaimedChestCountKey = "ClaimedChestCount";
constexpr float BreathScale = 1.15f;
constexpr float BreathSeconds = 0.8f;
constexpr float ItemFlightSeconds = 1.f;
constexpr float SecondsBetweenItems = 0.5f;

bool TryAddToInventory(const QXChestEquipmentRewardData& reward) {
    DruneEquipableItemManager& equipment = *DruneEquipableItemManager::Instance();
    // The entry found below is dereferenced, so an item or rarity that is not known is turned away
    // first.
    if (!equipment.Mod->Knows(reward.ConfigID, reward.RarityIndex)) {
        Log::Error("A chest holds the unknown item {} of rarity {}.", reward.ConfigID, reward.RarityIndex);
        return false;
    }
    ++equipment.State.FindEntry(reward.ConfigID, reward.RarityIndex)->Amount;
    equipment.State.SaveInventoryState();
    return true;
}

void UnlockEquipmentTab() {
    const QXMainMenu& menu = *QXMainMenu::Instance;
    // The override must be set before the refresh for the button to take it into account.
    QXBaseUpgradesBottomButton::SetUnlockOverride(true);
    menu.BaseUpgradesBottomButton->Refresh();
    menu.EquipmentFTUEManager->TryStartFTUE();
}

} // namespace

int QXSmallChestUI::ClaimedChestCount() {
    return Prefs::GetInt(ClaimedChestCountKey);
}

void QXSmallChestUI::SetClaimedChestCount(int count) {
    Prefs::SetInt(ClaimedChestCountKey, count);
}

bool QXSmallChestUI::Claimed() const {
    return QXSmallChestManager::HasChestClaimed(_worldConfigIndex, _rewardData.RewardWave);
}

void QXSmallChestUI::SetClaimed(bool claimed) {
    Prefs::SetBool(QXSmallChestManager::ClaimedKey(_worldConfigIndex, _rewardData.RewardWave), claimed);
}

void QXSmallChestUI::Init(const QXChestRewardData& rewardData, int worldConfigIndex) {
    const QXWaveConfig& world = *QXWorldSelectorUI::WorldConfigsStatic.at(std::size_t(worldConfigIndex));
    _rewardData = rewardData;
    _worldConfigIndex = worldConfigIndex;
    _playerTheme = world.PlayerHeroSkinType;
    // A chest for wave 5 opens at a best score of 4; at 3 it is still locked.
    Locked = world.BestScore() < rewardData.RewardWave - 1;
    // Claimed builds its key from the fields set above, and both displays use the theme, so this
    // has to follow them.
    if (Claimed())
        ShowClaimed();
    else
        ShowClosed();
    // The label counts worlds from 1, the stored key from 0: index 2 with wave 10 reads 3-10.
    _infoText->SetText(Format("{0}-{1}", worldConfigIndex + 1, rewardData.RewardWave));
}

void QXSmallChestUI::ShowClosed() {
    _lockImage->SetActive(Locked);
    _button->SetInteractable(!Locked);
    _chestImage->SetSprite(_closedChestIcons.At(_playerTheme));
    // Only a chest that can be claimed breathes, and it goes on until ShowClaimed kills the tween.
    if (!Locked)
        _openChestScaleTween =
            ScaleTo(_chestImage, BreathScale, BreathSeconds).With(Ease::OutCirc).Forever(Loop::BackAndForth);
}

void QXSmallChestUI::ShowClaimed() {
    _lockImage->SetActive(false);
    _button->SetInteractable(false);
    _chestImage->SetSprite(_openChestIcons.At(_playerTheme));
    _chestImage->SetColor(Colors::Grey);
    _openChestScaleTween.Kill();
    // The killed tween can stop partway through a breath, so the scale is put back to 1.
    _chestImage->Object().SetLocalScale(1.f);
}

void QXSmallChestUI::Claim() {
    for (const QXRewardAmountPair& reward : _rewardData.Rewards)
        GrantCurrency(reward);
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f});
    GrantEquipment();
    // This comes after the grants. If it was the row's last unclaimed chest, the manager's routine
    // goes on to destroy the row, this chest included.
    SetClaimed(true);
    ShowClaimed();
    SetClaimedChestCount(TruncateToInt(ClaimedChestCount() + 1.0));
    HapticsManager::PlayHaptic(HapticPreset::MediumImpact);
    OnClaimed.Raise();
}

void QXSmallChestUI::GrantCurrency(const QXRewardAmountPair& reward) {
    // Only diamonds and tokens are paid out. Another currency is logged and skipped, and the claim
    // goes on with the next reward.
    if (reward.Reward != QXCurrencyType::Diamond && reward.Reward != QXCurrencyType::Token) {
        Log::Warning("Dev didn't implement this lol");
        return;
    }
    QXCurrencyManager::AddCurrency(reward.Reward, reward.Amount, ToText(QXWorldSelectorUI::LatestWorldUnlocked()),
                                   QXCurrencyType::None, QXCurrencyPlacement::SmallChest, "small_chest");
    // The burst is given the flight owner, because this chest may be destroyed while it still
    // plays.
    PlayCurrencyBurst(*_flightOwner, reward.Reward, reward.Amount, Vec2(_rt->Position()));
}

void QXSmallChestUI::GrantEquipment() {
    int itemsLeft = 0;
    // The total over all rewards staggers the flights: with 3 items the first one added waits 1
    // second, the second 0.5, and the last leaves at once.
    for (const QXChestEquipmentRewardData& reward : _rewardData.EquipmentRewards)
        itemsLeft += reward.Amount;
    // An unknown item ends the loop for its reward at the first try, so it is logged once and not
    // once for each piece.
    for (const QXChestEquipmentRewardData& reward : _rewardData.EquipmentRewards)
        for (int i = 0; i < reward.Amount && TryAddToInventory(reward); ++i) {
            FlyToTab(reward, float(--itemsLeft) * SecondsBetweenItems);
            UnlockEquipmentTab();
        }
    if (!_rewardData.EquipmentRewards.empty())
        QXMainMenu::Instance->EquipmentNotificationBubble->SetActive(true);
    DruneEquipableItemManager::Instance()->PageUI->OpenPage();
}

void QXSmallChestUI::FlyToTab(const QXChestEquipmentRewardData& reward, float delay) const {
    const QXMainMenu& menu = *QXMainMenu::Instance;
    const DruneEquipableItemManager& equipment = *DruneEquipableItemManager::Instance();
    // The card sits under the menu canvas, so it can finish its flight after the chest row is
    // gone.
    DruneEquipableItem& item = equipment.PageUI->EquipableItemTemplate.InstantiateUnder(menu.MainMenuCanvas);
    // Both lookups are dereferenced, so the item and its rarity must be known; GrantEquipment
    // calls this only after TryAddToInventory has succeeded.
    item.Setup(DruneEquipableItem::Context::Default, *equipment.Mod->GetEquipableItemConfig(reward.ConfigID),
               *equipment.Mod->GetEquipableItemRarityConfig(reward.RarityIndex));
    item.Object().SetPosition(_rt->Position());
    MoveTo(item, menu.BaseUpgradesBottomButton_Closed->Position(), ItemFlightSeconds)
        .With(Ease::InQuart)
        .Delay(delay)
        .OnComplete([card = ObjectRef(item)] { Destroy(card); });
}

} // namespace Kitbag
