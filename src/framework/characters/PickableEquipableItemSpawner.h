#pragma once

#include "framework/characters/PickableEquipableItem.h"

namespace Drune {

/// Leaves pickups where a character died, once its death animation has ended.
class PickableEquipableItemSpawner : public Component {
public:
    Template<PickableEquipableItem> dropTemplate;
    /// The chance of each drop past the minimum.
    float _dropChance = 0.2f;
    int _maxDropCount = 1;
    int _minDropCount = 1;
    /// Otherwise drop i holds predefined item i.
    bool _isRandom = true;

    std::vector<PickableEquipableItem*> SpawnItems();
};

} // namespace Drune
