/*
 * Finds living enemies around a point, for the castle's weapons to choose targets from.
 */
#include "games/kitbag/castle/CastleWeapon.h"

#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

const QXSoldierSpawner::Soldiers& AliveEnemies() {
    return QXGameManager::Instance()->SoldierSpawner->AliveSoldiers[QXTeam::Enemy];
}

} // namespace

bool CastleWeapon::AreEnemiesAlive() {
    return !AliveEnemies().empty();
}

CastleWeapon::Enemies CastleWeapon::EnemiesWithin(float radius, Vec3 center) {
    Enemies found;
    // Compares squared distances in x and y, which spares the root. An enemy exactly at the radius
    // stays out: 5 away with radius 5 is no match.
    for (const Ref<QXSoldier>& enemy : AliveEnemies())
        if (enemy && SqrLength(Vec2(enemy->AttackPoint() - center)) < radius * radius)
            found.push_back(enemy);
    return found;
}

CastleWeapon::Enemies CastleWeapon::EnemiesInRange(float range) {
    return EnemiesWithin(range, Castle().AttackPoint());
}

} // namespace Kitbag
