#pragma once

#include "engine/render/ParticleSystem.h"
#include "games/kitbag/connectors/QXBagCastleConnectorBase.h"

namespace Kitbag {

/// Soldiers walk up to a fan, which blows them over the castle's wall.
class QXFanConnector : public QXBagCastleConnectorBase {
public:
    Ref<Transform> _fanVisual;
    Ref<Transform> _heroSpawnPoint;
    /// Only its x counts.
    Ref<Transform> _heroJumpPoint;
    Ref<Transform> _heroLandPoint;
    /// Only its y counts.
    Ref<Transform> _heroFinalTarget;
    Ref<ParticleSystem> _windParticle;
    float _fanSpinDuration = 0.5f;
    // The variance of a time is a share of it; that of a place is a distance.
    float _heroWalkDuration = 1.f;
    float _heroWalkDurationVariance = 0.5f;
    float _heroJumpPointXVariance = 0.5f;
    float _heroJumpDelay = 0.25f;
    float _heroJumpDelayVariance = 0.5f;
    float _heroJumpPower = 1.f;
    float _heroJumpDuration = 1.5f;
    float _heroLandXVariance = 0.2f;
    float _heroLandYVariance = 1.f;
    float _heroTargetReachDuration = 0.5f;

    void StartFanVisuals(bool start);
    static void SetWiggleActive(QXSoldier& localHero, bool active);

private:
    Sequence PlanTrip(QXSoldier& hero) override;
    void SetSceneryMoving(bool moving) override { StartFanVisuals(moving); }
    Tween WalkToFan(QXSoldier& hero) const;
    Tween FlyOverWall(QXSoldier& hero) const;

    Tween _fanSpinTween;
};

} // namespace Kitbag
