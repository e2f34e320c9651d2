/*
 * Replaces the melee strike with a shot: a repeating sequence plays the draw on body and bow,
 * waits, and calls Shoot, which sends an arrow to a point fixed at that moment. The flight carries
 * its own references and damage, so the landing needs nothing from the archer.
 */
#include "games/fishing/enemies/ArcherEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {

void ArcherEnemy::StartAttacking() {
    if (!BeginAttack())
        return;
    const auto draw = [this] {
        for (const Ref<Animator>& animator : {_animator, _bowAnimator})
            if (animator)
                animator->CrossFade("Attack", 0.1f);
    };
    // The waits fill the pause: 0.5 and 1.5 seconds make 2. A hit on the archer ends the sequence,
    // so an arrow not yet released is lost.
    _attackSequence = Sequence(this)
                          .Call(draw)
                          .Wait(_arrowSpawnDelay)
                          .Call(Call(*this, &ArcherEnemy::Shoot))
                          .Wait(std::max(PauseBetweenAttacks - _arrowSpawnDelay, 0.f))
                          .Forever();
}

void ArcherEnemy::Shoot() {
    if (!_player || !_arrowTemplate)
        return;
    const Vec3 start = _arrowSpawnPoint ? _arrowSpawnPoint->Position() : Object().Position();
    const Vec3 target = _player->Torso ? _player->Torso->Position() : _player->Object().Position();
    SceneObject& arrow = _arrowTemplate.InstantiateAt(start);
    arrow.LookAt(target);
    // The arrow belongs to no archer: it lands even when its archer died meanwhile.
    const Ref<PlayerViking> player = _player;
    const Ref<Transform> flying = arrow;
    const float damage = AttackDamage;
    const auto land = [player, flying, damage] {
        if (player)
            player->TakeDamage(damage);
        Destroy(flying);
    };
    // The floor keeps an arrow with a speed of 0 moving, so that it still lands and is destroyed.
    MoveTo(arrow, target, std::max(_arrowSpeed, 0.1f)).BySpeed().With(Ease::Linear).OnComplete(land);
}

} // namespace _Fishing
