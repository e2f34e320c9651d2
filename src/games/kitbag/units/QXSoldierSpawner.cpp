/*
 * Turns spawn data into a unit that is placed, listed and initialized, and rebuilds the crowd from
 * the living on each physics step. SpawnSoldier chooses the template by type and the position by
 * team and weapon, registers the unit and then calls Init. The lists in AliveSoldiers join the two
 * halves: they fill the crowd, and their order and sizes tell which of its points belong to which
 * lineup.
 */
#include "games/kitbag/units/QXSoldierSpawner.h"

#include "engine/core/Random.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSpawnSampler.h"

namespace Kitbag {
namespace {

constexpr float TankDrop = 2.f;

} // namespace

void QXSoldierSpawner::SpawnSoldier(QXSoldierSpawnData data) {
    if (!QXGameManager::Instance()->IsBattleStarted())
        return;
    const Template<QXSoldier>* tank = TryGetTankTemplate(data.SoldierType);
    QXSoldier& unit = tank ? tank->InstantiateUnder(_battlefield) : CreateRegularSoldier(data);
    // Must precede Init: for a paratrooper this writes the random offset into `data`, from which
    // Init derives the landing point. `data` is a copy, so the caller's stays as it was.
    unit.Object().SetPosition(tank ? GetEnemyCenterSpawn() : GetTeamSpawnPosition(data, unit.IsMelee()));
    AliveSoldiers[data.Team].emplace_back(unit);
    LineupOf(data.Team).Join(unit);
    unit.Init(data);
}

QXSoldier& QXSoldierSpawner::CreateRegularSoldier(const QXSoldierSpawnData& data) {
    const auto nameOf = [](const Template<QXSoldier>& hero) { return hero.Prototype().Name; };
    const auto hero = std::ranges::find(_heroTemplates, data.SoldierType, nameOf);
    if (hero == _heroTemplates.end())
        throw std::invalid_argument("There is no soldier template for " + NameOf(data.SoldierType) + ".");
    QXSoldier& soldier = hero->InstantiateUnder(_battlefield);
    // Set here, before the soldier is placed and initialized, because both the spawn position and
    // the weapon grip depend on it.
    soldier.SetIsMelee(IsMeleeWeapon(data.WeaponType));
    return soldier;
}

const Template<QXSoldier>* QXSoldierSpawner::TryGetTankTemplate(QXPlaceableName type) const {
    switch (type) {
    case QXPlaceableName::Tank: return &_tankTemplate;
    case QXPlaceableName::TankWithBlade: return &_tankWithBladeTemplate;
    case QXPlaceableName::TankWithFlameThrower: return &_tankWithFlameThrowerTemplate;
    case QXPlaceableName::TankWithShocker: return &_tankWithShockerThrowerTemplate;
    default: return nullptr;
    }
}

Vec3 QXSoldierSpawner::GetTeamSpawnPosition(QXSoldierSpawnData& data, bool isMelee) const {
    const bool isEnemy = data.Team == QXTeam::Enemy;
    if (data.SoldierType == QXPlaceableName::Paratrooper) {
        // x varies to one side only, y to both: with variances of 3, x gains 0 to 3 and y gains -3
        // to 3.
        data.SpawnPositionVarianceX = Random::Range(0.f, _paratrooperVarianceX);
        data.SpawnPositionVarianceY = Random::Range(-_paratrooperVarianceY, _paratrooperVarianceY);
        const Transform& start = isEnemy ? *EnemyParatrooperSpawnPoint : *PlayerCastle->ParatrooperSpawnPoint;
        return start.Position() + Vec3(data.SpawnPositionVarianceX, data.SpawnPositionVarianceY, 0.f);
    }
    if (!isEnemy)
        return PlayerCastle->GetRandomSpawnPosition(isMelee);
    return QXSpawnSampler::GetRandomSpawnPosition(isMelee, *_enemySpawnPointMin, *_enemySpawnPointLow,
                                                  *_enemySpawnPointHigh, *_enemySpawnPointMax);
}

Vec3 QXSoldierSpawner::GetEnemyCenterSpawn() const {
    // Halfway between the outer points, then lowered: heights of 30 and 50 put the tank at 40 - 2
    // = 38.
    return (_enemySpawnPointMin->Position() + _enemySpawnPointMax->Position()) / 2.f - Up * TankDrop;
}

void QXSoldierSpawner::OnPhysicsStep() {
    _crowd.Clear();
    for (const Ref<QXSoldier>& soldier : AllSoldiers())
        _crowd.Add(*soldier);
    _crowd.Bin();
    // The crowd holds the sides one after the other, as the lists run.
    std::size_t first = 0;
    for (const auto& [team, soldiers] : AliveSoldiers) {
        // With 3 units in the first list and 4 in the second, the lineups read from points 0 and
        // 3. This holds only as long as the lists do not change after the crowd was filled.
        LineupOf(team).Take(soldiers, _crowd.PointsFrom(first));
        first += soldiers.size();
    }
}

} // namespace Kitbag
