/*
 * Fills one row of the details popup from the item's stat at the row's own rarity. Setup compares
 * the item's current rarity with the row's to pick the locked or active look, then passes the
 * stat's text to the translator and its icon to the image.
 */
#include "games/kitbag/equipment/DruneEquipmentRarityDescriptionEntry.h"

#include "games/kitbag/equipment/DruneBaseEquipableItemRarityStat.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/language/QXDynamicTranslator.h"

namespace Kitbag {

void DruneEquipmentRarityDescriptionEntry::Setup(const DruneEquipableItemConfig& itemConfig,
                                                 const DruneEquipableItemRarityConfig& rarityConfig) {
    // With a row index of 2, items at 0 and 1 show the row locked, while items at 2 and above
    // unlock it.
    ShowLocked(rarityConfig.RarityIndex < _rarityConfig->RarityIndex);
    const DruneBaseEquipableItemRarityStat& stat = *itemConfig.RarityStats.At(_rarityConfig);
    // Key and values both go in before Translate, which reads them.
    _descriptionTranslator->key = stat.GetDescriptionTranslationKey();
    _descriptionTranslator->SetFormatValues(stat.GetDescriptionTranslationFormatValues());
    _descriptionTranslator->Translate();
    _buffIconImage->SetSprite(stat.GetIcon());
}

void DruneEquipmentRarityDescriptionEntry::ShowLocked(bool isLocked) {
    const DruneEquipableItemMod& mod = *DruneEquipableItemManager::Instance()->Mod;
    _descriptionText->SetColor(isLocked ? _lockedTextColor : _activeTextColor);
    _bulletPointImage->SetSprite(isLocked ? mod.GetLockedIconForRarityConfig(*_rarityConfig)
                                          : mod.GetBulletPointForRarityConfig(*_rarityConfig));
    _coverImage->Object().SetActive(isLocked);
}

} // namespace Kitbag
