/*
 * Gives a pickup its item and hands it over on touch. One of the select methods must run first: it
 * picks an entry and a rarity, and `Show` creates the item and its visual. The object then spins
 * until a collider whose object has a picker touches it, which adds the item to that picker's
 * inventory and destroys the pickup.
 */
#include "framework/characters/PickableEquipableItem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/ColliderBase.h"
#include "engine/scene/SceneObject.h"
#include "framework/characters/ItemInventoryModule.h"
#include "framework/utils/ListExtensions.h"

namespace Drune {

void PickableEquipableItem::SelectItemAt(int index) {
    if (index < 0 || index >= int(_predefinedItems.size())) {
        Log::Warning("[Pickup] {} has no predefined item {}.", Object().Path(), index);
        return;
    }
    Show(_predefinedItems[std::size_t(index)], EquipmentRarity::Divine);
}

void PickableEquipableItem::SelectRandomItem() {
    if (_randomList.empty()) {
        Log::Warning("[Pickup] {} has no items to choose from.", Object().Path());
        return;
    }
    const EquipmentRarity rarity = DrawRarity();
    Show(ListExtensions::GetRandom(_randomList), rarity);
}

EquipmentRarity PickableEquipableItem::DrawRarity() const {
    float total = 0.f;
    for (const RarityWeight& entry : _rarityWeights)
        total += entry.weight;
    // The draw falls in one of the stretches that the weights lay end to end. With weights 70, 25
    // and 5, a draw of 80 passes 70 and stops at 95, the second entry.
    const float drawn = Random::Range(0.f, total);
    float running = 0.f;
    for (const RarityWeight& entry : _rarityWeights) {
        running += entry.weight;
        if (running >= drawn)
            return entry.rarity;
    }
    // Reached when there are no weights, as the loop then has nothing to return.
    return EquipmentRarity::Normal;
}

void PickableEquipableItem::Show(const RandomItemEntry& entry, EquipmentRarity rarity) {
    // An entry without a config leaves `_item` as it was; if that is null, `OnTriggerEnter`
    // ignores every touch.
    if (!entry.config)
        return;
    _item = std::make_shared<EquipableItem>(entry.config, EquipableItemState{entry.config->Name, 1, rarity, false});
    if (entry.VisualTemplate)
        entry.VisualTemplate.InstantiateUnder(_itemContainer ? ObjectRef(_itemContainer) : ObjectRef(Object()));
}

void PickableEquipableItem::OnFrame() {
    Object().Rotate(AngleAxis(SpinSpeed * Time::Delta(), Up));
}

// Two colliders of one character may touch it in one step: it is taken once.
void PickableEquipableItem::OnTriggerEnter(ColliderBase& other) {
    if (_picked || !_item)
        return;
    // Colliders without a picker, or whose picker has no inventory, leave the pickup lying for the
    // next one.
    const EquipableItemPicker* picker = other.Object().Get<EquipableItemPicker>();
    if (!picker || !picker->pickTo)
        return;
    _picked = true;
    picker->pickTo->AddItem(_item, true);
    Destroy(Object());
}

} // namespace Drune
