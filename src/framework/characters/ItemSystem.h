#pragma once

#include "framework/characters/EquipableItemConfig.h"

#include <map>

namespace Drune {

/// Every item config by id, read once from the assets labelled "equipItem". Of two with one id the first counts.
class ItemSystem {
public:
    static void LoadAssets();
    /// Null for an id that no config has.
    static EquipableItemConfig* GetConfig(std::string_view id);

private:
    static inline std::map<std::string, EquipableItemConfig*, std::less<>> _configMap;
    static inline bool _loaded = false;
};

} // namespace Drune
