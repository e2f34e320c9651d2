#pragma once

#include "engine/scene/SceneObject.h"

namespace RQ {

class RQCollectibleBase;
class RQHero;
class RQTowerBase;

/// A hero with a look, an animator ("Idle", "Attack", "Dead") and an attack-moment emitter for every theme.
RQHero& BuildHero(Engine::SceneObject& parent);
/// The towers, with a look for every theme. Each template's range trigger is off until the tower stands on a slot.
RQTowerBase& BuildAttackTower(Engine::SceneObject& parent);
RQTowerBase& BuildSlowTower(Engine::SceneObject& parent);
RQTowerBase& BuildGoldTower(Engine::SceneObject& parent);
/// The power-ups, in the manager's order.
RQCollectibleBase& BuildCoinPowerUp(Engine::SceneObject& parent);
RQCollectibleBase& BuildSpeedUpPowerUp(Engine::SceneObject& parent);
RQCollectibleBase& BuildFreezePowerUp(Engine::SceneObject& parent);
/// Short bursts that remove themselves.
Engine::SceneObject& BuildExplosion(Engine::SceneObject& parent);
Engine::SceneObject& BuildFreezeBurst(Engine::SceneObject& parent);
Engine::SceneObject& BuildSpeedUpBurst(Engine::SceneObject& parent);

} // namespace RQ
