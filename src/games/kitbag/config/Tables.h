#pragma once

#include "games/kitbag/Namespaces.h"

#include <vector>

namespace Kitbag {

class Footprints;
struct QXLoadoutConfig;
struct QXPlaceableValidationRules;
struct QXSoldierVisualsConfig;
struct QXTalentConfig;
struct QXUnitConfig;
struct QXWaveConfig;
struct QXWeaponConfig;
struct ServicesConfig;

/// The designer's tables under `content/kitbag/`. Each is read and checked on first use, so that no lookup can fail in
/// battle, and lives as long as the application.
namespace Tables {

void Register();

QXWeaponConfig& Weapons();
QXUnitConfig& Units();
QXTalentConfig& Talents();
QXLoadoutConfig& Loadout();
QXSoldierVisualsConfig& SoldierVisuals();
/// The configured worlds, in playing order.
std::vector<QXWaveConfig>& Worlds();
const Footprints& PieceFootprints();
const QXPlaceableValidationRules& SummonRules();
const ServicesConfig& ServiceSettings();

} // namespace Tables
} // namespace Kitbag
