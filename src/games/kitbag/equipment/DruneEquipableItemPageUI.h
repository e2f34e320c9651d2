#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/equipment/EquipmentButtons.h"
#include "games/kitbag/equipment/EquipmentSlots.h"

namespace Kitbag {

class DruneEquipmentDetailsPopupUI;

/// The menu's equipment tab: the slots, the spare items and the merge area. It keeps nothing but its cards, and builds
/// those anew from the manager's state after every change.
class DruneEquipableItemPageUI : public Component {
public:
    using Entries = std::vector<DruneEquipableItemInventoryEntry>;

    static constexpr float FlightSeconds = 0.5f;

    /// At the end of every rebuild.
    static inline Event<> OnPageOpened;

    Template<DruneEquipableItem> EquipableItemTemplate;
    Ref<RectTransform> EquipableItemContainer;
    Ref<DruneEquipmentDetailsPopupUI> DetailsPopupUI;
    std::vector<Ref<DruneEquipableItemSlotUI>> EquipableItemInventorySlots;
    Ref<RectTransform> MergeItemContainer;
    Ref<RectTransform> AnimationContainer;
    Ref<SceneObject> ClickBlocker;
    std::vector<Ref<DruneMergeSlotUI>> MergeItemSlots;
    Ref<DruneMergeSlotUI> MergeResultSlot;
    Ref<DruneEquipableItemMergeButton> MergeButton;
    Ref<ScrollView> MergeInventoryScrollView;
    Ref<RectTransform> EquipmentVisualizationPanel;
    Ref<SceneObject> EquippedPrompt;

    /// Rebuilds every card, whether the tab is shown or not. Picks for a merge go back.
    void OpenPage();
    void OnAutoEquipClicked();
    void ShowEquippedPrompt();
    DruneEquipableItemSlotUI& SlotOf(const DruneEquipableItemCategoryConfig& category) const;
    /// A copy of the card flies to the target while touches are blocked.
    void FlyCopy(const DruneEquipableItem& card, const Transform& target, Action onArrival);

    /// The card in the first merge slot, if any: the filled slots always form a run from there.
    Ref<DruneEquipableItem> FirstPick() const { return MergeItemSlots.front()->Item(); }
    void ShowMergePreview(const DruneEquipableItem& pick);
    /// Brings the card's kind to the front; for none, the most numerous kinds.
    void FilterMergeInventoryFor(Ref<DruneEquipableItem> druneEquipableItem);
    void ResetMergeInventoryScrollView() { MergeInventoryScrollView->SetVerticalNormalizedPosition(1.f); }
    /// False when the merge is refused, which changes nothing.
    bool MergeItems();

protected:
    void OnStart() override;

private:
    DruneEquipableItem& AddCard(Transform& parent, DruneEquipableItem::Context context,
                                const DruneEquipableItemSlotEntry& kind);
    void RemoveCards();
    void AddOwnedCopies(const DruneEquipableItemInventoryEntry& inventoryEntry);
    void AddItemToSlot(const DruneEquipableItemInventoryEntry& inventoryEntry);
    void AddItemToInventoryContainer(const DruneEquipableItemInventoryEntry& inventoryEntry);
    void AddItemToMergeInventoryContainer(const DruneEquipableItemInventoryEntry& inventoryEntry);
    static Entries SortItemEntriesForMerge(Entries allInventoryEntries);
    void FillMergeInventory(const Entries& entries);
    void RestoreMergeOrder();

    void HideCards();
    void PopInCards();
    static void ScaleDownAllChildren(const Transform& parent);
    static void TweenAllChildren(const Transform& parent);

    Tween _equippedPromptSequence;
};

} // namespace Kitbag
