#include "games/kitbag/equipment/DruneEquipableItemManager.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

namespace Kitbag {

void DruneEquipableItemManager::OnWake() {
    if (_instance)
        return Destroy(Object());
    _instance = this;
    State.LoadInventoryState(*Mod);
    for (const DruneEquipableItemConfig& item : Mod->AllItemConfigs)
        item.BaseStat.Value.SetDirty(true);
}

int DruneEquipableItemManager::UpgradeCurrencyAmount() {
    return QXCurrencyManager::Diamond();
}

void DruneEquipableItemManager::SetUpgradeCurrencyAmount(int amount) {
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, amount - UpgradeCurrencyAmount(), {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::BaseEquipmentUpgrade, "base_equipment_upgrade");
    if (QXCurrencyUI::DiamondCurrencyUI)
        QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(false);
}

DruneEquipableItemCategoryState*
DruneEquipableItemManager::GetCategoryStateFor(const DruneEquipableItemCategoryConfig& itemCategoryConfig) {
    return State.FindCategory(itemCategoryConfig.CategoryID);
}

bool DruneEquipableItemManager::IsEquipped(const std::string& itemConfigID, int rarityIndex) const {
    return std::ranges::count(State.EquippedItems, DruneEquipableItemSlotEntry{itemConfigID, rarityIndex}) > 0;
}

const DruneEquipableItemSlotEntry*
DruneEquipableItemManager::EquippedIn(const DruneEquipableItemCategoryConfig& category) const {
    for (const DruneEquipableItemSlotEntry& entry : State.EquippedItems)
        if (Mod->Knows(entry.ItemConfigID, entry.RarityIndex) &&
            Mod->GetCategoryConfigFromItemConfigID(entry.ItemConfigID) == &category)
            return &entry;
    return nullptr;
}

int DruneEquipableItemManager::CategoryLevel(const DruneEquipableItemConfig& itemConfig) {
    return GetCategoryStateFor(*itemConfig.CategoryConfig)->CurrentLevel;
}

int DruneEquipableItemManager::EvaluatedLevel(const DruneEquipableItemConfig& itemConfig,
                                              const DruneEquipableItemRarityConfig& rarityConfig) {
    return std::min(CategoryLevel(itemConfig), rarityConfig.MaxAllowedLevel);
}

void DruneEquipableItemManager::Upgrade(const DruneEquipableItemConfig& itemConfig,
                                        const DruneEquipableItemRarityConfig& rarityConfig) {
    int& level = GetCategoryStateFor(*itemConfig.CategoryConfig)->CurrentLevel;
    if (level >= rarityConfig.MaxAllowedLevel)
        return;
    SetUpgradeCurrencyAmount(UpgradeCurrencyAmount() - Mod->UpgradePrice(level));
    ++level;
    State.SaveInventoryState();
    SoundManager::PlayClip("CastleItemUpgrade");
}

} // namespace Kitbag
