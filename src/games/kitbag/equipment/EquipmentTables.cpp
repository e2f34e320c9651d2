/*
 * Registers the three equipment tables, each under a name and with a loader for its JSON file, and
 * hands them out by that same name. Register supplies the loaders that the getters rely on, so it
 * comes first.
 */
#include "games/kitbag/equipment/EquipmentTables.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/RarityStatTable.h"

namespace Kitbag::EquipmentTables {
namespace {

constexpr const char* ItemsAsset = "EquipmentItems";
constexpr const char* RarityStatsAsset = "EquipmentRarityConfigs";
constexpr const char* ComponentsAsset = "CastleComponentConfig";

template <class Table>
void RegisterTable(const char* asset, const char* file) {
    // The lambda keeps the pointer and not the text, so the path must live as long as the
    // registration. The literals passed by Register do.
    Assets::Register<Table>(asset, [file] { return Content::Load<Table>(file); });
}

} // namespace

void Register() {
    RegisterTable<RarityStatTable>(RarityStatsAsset, "kitbag/equipment/rarity-stats.json");
    RegisterTable<DruneEquipableItemMod>(ItemsAsset, "kitbag/equipment/items.json");
    RegisterTable<QXCastleComponentConfig>(ComponentsAsset, "kitbag/equipment/castle-components.json");
}

const DruneEquipableItemMod& Items() {
    return Assets::Load<DruneEquipableItemMod>(ItemsAsset);
}

const RarityStatTable& RarityStats() {
    return Assets::Load<RarityStatTable>(RarityStatsAsset);
}

const QXCastleComponentConfig& CastleComponents() {
    return Assets::Load<QXCastleComponentConfig>(ComponentsAsset);
}

} // namespace Kitbag::EquipmentTables
