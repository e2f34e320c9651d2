#pragma once

#include <string_view>

namespace Kitbag {

/// The shop items that the game knows how to grant.
namespace ShopItemIds {

inline constexpr std::string_view Gem = "item-gem";
inline constexpr std::string_view UpgradeToken = "item-upgrade-token";
inline constexpr std::string_view EquipmentPack = "item-equipment-pack";
inline constexpr std::string_view StarterPackBundle = "item-starter-pack-bundle";
inline constexpr std::string_view PremiumPackBundle = "item-premium-pack-bundle";

} // namespace ShopItemIds

} // namespace Kitbag
