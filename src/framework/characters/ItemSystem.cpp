/*
 * Builds a map from id to item config on the first lookup and answers later lookups from it.
 */
#include "framework/characters/ItemSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Drune {

void ItemSystem::LoadAssets() {
    if (_loaded)
        return;
    // Set before the scan, so that a scan that finds nothing is not repeated, nor its warning, on
    // every lookup.
    _loaded = true;
    // The id is the path after its last slash: "Items/Sword" gives "Sword", and a path without a
    // slash is used whole.
    for (const std::string& path : Assets::PathsLabelled(EquipableItemConfig::Label))
        if (EquipableItemConfig* config = Assets::Find<EquipableItemConfig>(path))
            _configMap.emplace(path.substr(path.rfind('/') + 1), config);
    if (_configMap.empty())
        Log::Warning("[Items] No item config carries the label \"{}\".", EquipableItemConfig::Label);
}

EquipableItemConfig* ItemSystem::GetConfig(std::string_view id) {
    LoadAssets();
    const auto found = _configMap.find(id);
    return found == _configMap.end() ? nullptr : found->second;
}

} // namespace Drune
