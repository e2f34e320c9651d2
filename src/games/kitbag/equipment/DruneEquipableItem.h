#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/kitbag/equipment/DruneEquipableItemConfig.h"
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"

namespace Kitbag {

/// The card of one copy of an equipment item. What it shows, and what a tap does, depend on where it stands.
class DruneEquipableItem : public Component {
public:
    enum class Context {
        EquipableItemInventory,
        MergeItemInventory,
        EquipableItemSlotInventory,
        MergeItemSlotInventory,
        MergeResultInventory,
        DetailsPopup,
        Default,
    };

    /// After a pick has landed in a merge slot, and after one was put back.
    static inline Event<> OnMergeSlotStateChanged;

    Ref<RectTransform> RT;
    Ref<SceneObject> Visuals;
    Ref<Image> IconImage;
    Ref<Label> LevelText;
    Ref<SceneObject> LevelSection;
    Ref<SceneObject> EquippedIndicator;
    Ref<SceneObject> SlotEmptyIndicator;
    Ref<SceneObject> SlotLesserRarityIndicator;
    std::vector<Ref<SceneObject>> NotMergingIndicators;
    Ref<Image> ItemBackground;
    Ref<Image> CategoryBackground;
    Ref<Image> CategoryIcon;
    Ref<Button> OnItemClickedButton;

    Context ItemContext = Context::Default;

    /// The first card of that kind at or below `parent`, shown or not; null when there is none.
    static DruneEquipableItem* FindUnder(const Transform& parent, const DruneEquipableItemSlotEntry& kind);

    void Setup(Context context, const DruneEquipableItemConfig& itemConfig,
               const DruneEquipableItemRarityConfig& rarityConfig);
    const DruneEquipableItemConfig& ItemConfig() const { return *_itemConfig; }
    const DruneEquipableItemRarityConfig& RarityConfig() const { return *_rarityConfig; }
    DruneEquipableItemSlotEntry Kind() const { return {_itemConfig->ConfigID, _rarityConfig->RarityIndex}; }

    void OnEquipableItemClicked() { OpenDetails(false); }
    void OnRemovableItemClicked() { OpenDetails(true); }
    void OnAddToMergeItemSlotClicked();
    void OnRemoveFromMergeItemSlotClicked();
    void SetNotMergingIndicatorActive();

protected:
    void OnWake() override;

private:
    bool IsInMergeArea() const;
    void ShowPictures();
    void ShowIndicators();
    Action ClickAction();
    void OpenDetails(bool isEquipped);
    void LandInMergeSlot(std::size_t slotIndex);
    static void MoveItemFromOneSlotToAnother(std::size_t slotIndexFrom, std::size_t slotIndexTo);

    const DruneEquipableItemConfig* _itemConfig = nullptr;
    const DruneEquipableItemRarityConfig* _rarityConfig = nullptr;
};

} // namespace Kitbag
