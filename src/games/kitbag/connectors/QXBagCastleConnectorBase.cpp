/*
 * Runs the trip of a new soldier from bag to castle, while subclasses plan the route and move the
 * scenery. SendHeroTowardsCastle builds a copy and plays its trip; at the end the real soldier is
 * spawned and the copy destroyed.
 */
#include "games/kitbag/connectors/QXBagCastleConnectorBase.h"

#include "engine/physics/Collider2D.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

Ref<QXSoldier> QXBagCastleConnectorBase::SendHeroTowardsCastle(const QXSoldierSpawnData& soldierSpawnData) {
    // Without a trip the soldier arrives at once, and the caller gets null.
    if (!Enabled) {
        OnHeroReachedCastle(soldierSpawnData);
        return nullptr;
    }
    const Ref hero = CreateTraveller(soldierSpawnData);
    // The data is captured by value, because the caller's reference may be gone on arrival.
    const auto arrive = [this, soldierSpawnData] { OnHeroReachedCastle(soldierSpawnData); };
    hero->BagCastleConnectionSequence = PlanTrip(*hero).Call(arrive).OnComplete([hero] { Destroy(hero->Object()); });
    return hero;
}

void QXBagCastleConnectorBase::OnHeroReachedCastle(const QXSoldierSpawnData& soldierSpawnData) {
    QXSoldierSpawner& spawner = *QXGameManager::Instance()->SoldierSpawner;
    spawner.SpawnSoldier(soldierSpawnData);
    spawner.PlayerCastle->Punch();
}

void QXBagCastleConnectorBase::OnStart() {
    _visuals->SetActive(Enabled && QXGameManager::Instance()->ActiveBagCastleConnector().Get() == this);
}

void QXBagCastleConnectorBase::OnFrame() {
    const bool isBattleStarted = QXGameManager::Instance()->IsBattleStarted();
    // Acts only when the battle starts or ends, not on every frame. While disabled, the remembered
    // state stays as it was.
    if (Enabled && std::exchange(_previousIsBattleStarted, isBattleStarted) != isBattleStarted)
        SetSceneryMoving(isBattleStarted);
}

QXSoldier& QXBagCastleConnectorBase::CreateTraveller(const QXSoldierSpawnData& data) {
    QXSoldier& hero = QXGameManager::Instance()->SoldierSpawner->CreateRegularSoldier(data);
    hero.SetData(data);
    hero.SetVisuals();
    // Without its collider, the copy cannot be touched on its way.
    hero.Collider->SetEnabled(false);
    hero.SetInitialState(QXSoldierState::Connection);
    hero.InitStateManager();
    hero.Face(-1.f);
    return hero;
}

} // namespace Kitbag
