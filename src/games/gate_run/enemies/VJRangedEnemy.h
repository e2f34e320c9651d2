#pragma once

#include "engine/scene/Template.h"
#include "games/gate_run/enemies/VJEnemyBase.h"

namespace VJ {

/// An enemy that shoots arrows at the hero instead of striking.
class VJRangedEnemy : public VJEnemyBase {
public:
    Template<> _arrowTemplate;
    Ref<Transform> _arrowSpawnPoint;
    float _arrowSpeed = 16.f;

    bool IsRanged() const override { return true; }

protected:
    void Strike() override;
};

} // namespace VJ
