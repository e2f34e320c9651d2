#pragma once

#include "engine/tween/Tween.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"

namespace Engine {
class ParticleSystem;
}

namespace Drune {
class Translator;
}

namespace Kitbag {

class DruneEquipmentRarityDescriptionEntry;
class QXDynamicTranslator;

/// Shows one item at one rarity, and offers to equip it, or to upgrade and unequip it.
class DruneEquipmentDetailsPopupUI : public Component {
public:
    static inline Event<> OnPopupOpened;
    /// When the closing starts.
    static inline Event<> OnPopupClosed;

    Ref<DruneEquipableItem> _itemCard;
    Ref<Label> _itemName;
    Ref<Image> _baseStatIcon;
    Ref<Translator> _baseStatNameTranslator;
    Ref<Label> _baseStatValue;
    Ref<Label> _baseStatUpgradeDeltaValue;
    Ref<QXDynamicTranslator> _levelTextTranslator;
    Ref<Translator> _rarityNameTranslator;
    Ref<Image> _rarityBGImage;
    Ref<Label> _upgradeCost;
    Ref<Button> _upgradeButton;
    Ref<Button> _equipButton;
    Ref<Button> _unequipButton;
    Ref<Transform> _content;
    Ref<ParticleSystem> _upgradeParticleSystem;
    std::vector<Ref<DruneEquipmentRarityDescriptionEntry>> _rarityDescriptions;

    /// With `forUpgrade` the numbers count up from the level before, in place of the opening animation.
    void OpenPopup(bool isEquipped, const DruneEquipableItemConfig& itemConfig,
                   const DruneEquipableItemRarityConfig& rarityConfig, Ref<DruneEquipableItem> item, bool forUpgrade);
    void ClosePopup();
    RectTransform& EquipButton() const { return _equipButton->GetRect(); }

    void OnEquipButtonClicked();
    void OnUnequipButtonClicked();
    void OnUpgradeButtonClicked();

private:
    int Level() const;
    bool IsAtLevelCap() const { return Level() >= _rarityConfig->MaxAllowedLevel; }
    int Price() const;
    double ValueAt(int level) const { return _itemConfig->BaseStat.Value.GetValueForLevel(level); }
    DruneEquipableItem* CardUnder(const Transform& parent) const;

    void ShowItem();
    void ShowBaseStat();
    void ShowButtons(bool isEquipped);
    void CountUp();
    void CelebrateUpgrade();

    const DruneEquipableItemConfig* _itemConfig = nullptr;
    const DruneEquipableItemRarityConfig* _rarityConfig = nullptr;
    Ref<DruneEquipableItem> _item;
    /// The buttons can still be hit while the popup shrinks away.
    bool _isOpen = false;
    Tween _scaleTween;
};

} // namespace Kitbag
