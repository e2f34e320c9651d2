/*
 * Gives the unit states their shared lookups, target choice, damage and hit sounds. Opponents come
 * from the other team's list of living soldiers, and the castle is added only when the asking
 * soldier is an enemy. Target choice, range checks and area damage all compare squared distances
 * between attack points, which spares the square roots.
 */
#include "games/kitbag/units/Combat.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag::Combat {
namespace {

constexpr float PitchVariance = 0.1f;

const QXSoldierSpawner::Soldiers& OpposingSoldiers(const QXSoldier& soldier) {
    return Spawner().AliveSoldiers[soldier.IsEnemy() ? QXTeam::Player : QXTeam::Enemy];
}

Ref<IAttackable> OpposingCastle(const QXSoldier& soldier) {
    return soldier.IsEnemy() ? Spawner().PlayerCastle : nullptr;
}

float SqrDistance(Vec2 point, const IAttackable& target) {
    return SqrLength(Vec2(target.AttackPoint()) - point);
}

Ref<IAttackable> FindNearestOpponent(const QXSoldier& soldier) {
    const Vec2 origin = soldier.AttackPoint();
    Ref<IAttackable> nearest = OpposingCastle(soldier);
    // The castle sets the distance to beat, and infinity stands in when there is none. With the
    // castle at a squared distance of 25, a soldier at 24 replaces it and one at 25 does not.
    float least = nearest ? SqrDistance(origin, *nearest) : std::numeric_limits<float>::infinity();
    Lineup& opponents = Spawner().LineupOf(soldier.IsEnemy() ? QXTeam::Player : QXTeam::Enemy);
    if (const Ref<QXSoldier> soldierNearer = opponents.Nearest(OpposingSoldiers(soldier), origin, least))
        nearest = soldierNearer;
    return nearest;
}

} // namespace

// The game manager must exist before this or the two lookups below are called, since its instance
// is dereferenced unchecked.
QXSoldierSpawner& Spawner() {
    return *QXGameManager::Instance()->SoldierSpawner;
}

const QXWeaponConfig& Weapons() {
    return *QXGameManager::Instance()->WeaponConfig;
}

float TalentBonus(QXTalentType talent) {
    return QXGameManager::Instance()->TalentConfig->GetTalentBonus(talent);
}

bool IsInRange(const QXSoldier& attacker, const IAttackable& target) {
    const float range = attacker.AttackRange();
    // The edge counts as in range: with range 5, a target 3 across and 4 up gives 25 <= 25.
    // `HitArea` with radius 5 would spare that same target.
    return SqrDistance(attacker.AttackPoint(), target) <= range * range;
}

bool TargetNearestOpponent(QXSoldier& soldier) {
    const Ref<IAttackable> nearest = FindNearestOpponent(soldier);
    if (!nearest)
        return false;
    // Set even when out of range, so a false result can mean either a new target still too far
    // away or no opponent at all.
    soldier.CurrentTarget = nearest;
    return IsInRange(soldier, *nearest);
}

Targets OpponentsOf(const QXSoldier& attacker) {
    const QXSoldierSpawner::Soldiers& soldiers = OpposingSoldiers(attacker);
    // A copy, not a reference: soldiers leave the living list as they die, and `HitArea` may kill
    // some while it walks over these.
    Targets opponents(soldiers.begin(), soldiers.end());
    if (const Ref<IAttackable> castle = OpposingCastle(attacker))
        opponents.push_back(castle);
    return opponents;
}

void HitArea(const Targets& candidates, Vec2 center, float radius, float damage, QXPlaceableName weapon) {
    for (const Ref<IAttackable>& candidate : candidates)
        if (SqrDistance(center, *candidate) < radius * radius)
            candidate->TakeDamage(damage, weapon);
}

void PlayHitSound(QXPlaceableName weapon, float volume) {
    // A weapon named `X` plays the clip `XHit`, so the clip names must follow the weapon names.
    PlayVaried(NameOf(weapon) + "Hit", volume);
}

void PlayVaried(std::string_view sound, float volume) {
    SoundManager::PlayClip(sound, {.volume = volume, .pitchVariance = PitchVariance});
}

} // namespace Kitbag::Combat
