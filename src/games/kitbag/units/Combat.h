#pragma once

#include "games/kitbag/config/QXTalentType.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

class QXSoldierSpawner;
struct QXWeaponConfig;

/// What the units' states have in common: finding opponents and hurting them. Distances count x and y only.
namespace Combat {

using Targets = std::vector<Ref<IAttackable>>;

QXSoldierSpawner& Spawner();
const QXWeaponConfig& Weapons();
float TalentBonus(QXTalentType talent);

bool IsInRange(const QXSoldier& attacker, const IAttackable& target);
/// Makes the nearest opponent the soldier's target, and tells whether it is in range. Of equally near ones the castle
/// comes first, then the oldest. Without opponents the old target stays.
bool TargetNearestOpponent(QXSoldier& soldier);

/// The other side's soldiers, followed by the castle if the attacker is an enemy.
Targets OpponentsOf(const QXSoldier& attacker);
/// Hurts those whose attack point lies strictly within the radius.
void HitArea(const Targets& candidates, Vec2 center, float radius, float damage, QXPlaceableName weapon);

/// Plays the sound named after the weapon.
void PlayHitSound(QXPlaceableName weapon, float volume);
/// At a slightly different pitch each time, since a crowd makes the same sounds over and over.
void PlayVaried(std::string_view sound, float volume);

} // namespace Combat
} // namespace Kitbag
