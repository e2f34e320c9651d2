#pragma once

#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Template.h"
#include "framework/characters/EquipableItem.h"

namespace Drune {

class ItemInventoryModule;

/// An item a pickup may hold, and how it looks while it lies in the world.
struct RandomItemEntry {
    EquipableItemConfig* config = nullptr;
    Template<> VisualTemplate;
};

/// An item lying in the world. The first character with an `EquipableItemPicker` that touches it takes it. It needs a
/// trigger collider on its object.
class PickableEquipableItem : public Component, public TriggerHandler {
public:
    struct RarityWeight {
        EquipmentRarity rarity = EquipmentRarity::Normal;
        float weight = 0.f;
    };

    /// Degrees a second about its own up axis.
    static constexpr float SpinSpeed = 180.f;

    std::shared_ptr<EquipableItem> _item;
    Ref<Transform> _itemContainer;
    std::vector<RandomItemEntry> _randomList;
    std::vector<RandomItemEntry> _predefinedItems;
    std::vector<RarityWeight> _rarityWeights;

    /// A random entry of `_randomList`, of a rarity drawn by the weights.
    void SelectRandomItem();
    /// The predefined entry, as a level 1 `Divine` item.
    void SelectItemAt(int index);
    /// Whether a picker has taken it.
    bool IsPicked() const { return _picked; }

    void OnTriggerEnter(ColliderBase& other) override;

protected:
    void OnFrame() override;

private:
    EquipmentRarity DrawRarity() const;
    void Show(const RandomItemEntry& entry, EquipmentRarity rarity);

    bool _picked = false;
};

/// Lets a character take pickups into its item inventory.
class EquipableItemPicker : public Component {
public:
    Ref<ItemInventoryModule> pickTo;
};

} // namespace Drune
