#pragma once

#include <string_view>

namespace Drune::ResourceAssets {

/// The sibling games' upgrade token, labelled "resource".
inline constexpr std::string_view UpgradeToken = "Resources/UpgradeToken";

/// The assets that the resource system reads by name: the upgrade token, "DefaultStackingConfig" and the dropped unit's
/// "EmptyCollectibleCurrency". A game that uses inventories registers them before its first scene.
void Register();

} // namespace Drune::ResourceAssets
