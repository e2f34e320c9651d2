/*
 * Creates up to `_maxDropCount` pickups at the object's position, gives each its item and returns
 * those created.
 */
#include "framework/characters/PickableEquipableItemSpawner.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace Drune {

std::vector<PickableEquipableItem*> PickableEquipableItemSpawner::SpawnItems() {
    std::vector<PickableEquipableItem*> spawned;
    if (!dropTemplate)
        return spawned;
    for (int index = 0; index < _maxDropCount; ++index) {
        const float drawn = Random::Value();
        // Indexes below the minimum drop whatever was drawn. Past it, a chance of 0.2 keeps a draw
        // of 0.1 and skips one of 0.5.
        if (_dropChance < drawn && index >= _minDropCount)
            continue;
        PickableEquipableItem& pickup = dropTemplate.InstantiateAt(Object().Position(), NoRotation);
        // A skipped index also skips its predefined item; later drops do not move up.
        if (_isRandom)
            pickup.SelectRandomItem();
        else
            pickup.SelectItemAt(index);
        spawned.push_back(&pickup);
    }
    return spawned;
}

} // namespace Drune
