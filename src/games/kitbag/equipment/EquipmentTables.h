#pragma once

#include "games/kitbag/Namespaces.h"

namespace Kitbag {

struct DruneEquipableItemMod;
struct QXCastleComponentConfig;
struct RarityStatTable;

/// The tables under `content/kitbag/equipment/`, each read and checked on first use.
namespace EquipmentTables {

void Register();

const DruneEquipableItemMod& Items();
const RarityStatTable& RarityStats();
const QXCastleComponentConfig& CastleComponents();

} // namespace EquipmentTables
} // namespace Kitbag
