#pragma once

#include "games/fishing/enemies/Enemy.h"

namespace _Fishing {

/// A goblin that shoots from range: its arrow flies to where the viking's torso stood at the release, and still
/// lands after its archer has died.
class ArcherEnemy : public Enemy {
public:
    /// Plays "Attack" with the body.
    Ref<Animator> _bowAnimator;
    Template<> _arrowTemplate;
    Ref<Transform> _arrowSpawnPoint;
    /// Units a second; must be above 0.
    float _arrowSpeed = 12.f;
    float _arrowSpawnDelay = 0.5f;

    void StartAttacking() override;

private:
    void Shoot();
};

} // namespace _Fishing
