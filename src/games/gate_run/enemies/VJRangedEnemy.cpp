/*
 * Replaces the melee blow with an arrow that flies straight to where the hero's torso is at launch
 * and deals its damage on arrival.
 */
#include "games/gate_run/enemies/VJRangedEnemy.h"

#include "engine/tween/Tweens.h"
#include "games/gate_run/hero/VJPlayer.h"

namespace VJ {

void VJRangedEnemy::Strike() {
    if (!_player || !_arrowTemplate)
        return;
    SceneObject& arrow = _arrowTemplate.InstantiateAt(_arrowSpawnPoint->Position(), _arrowSpawnPoint->Rotation());
    arrow.SetLocalScale(0.5f);
    // The callback holds copies, not this enemy, so the arrow still counts if its archer is gone.
    const Ref<VJPlayer> player = _player;
    const Ref<Transform> flying = arrow;
    const float damage = AttackDamage;
    MoveTo(arrow, _player->Torso->Position(), _arrowSpeed)
        .BySpeed()
        .With(Ease::Linear)
        .OnComplete([player, flying, damage] {
            if (player)
                player->TakeDamage(damage);
            Destroy(flying);
        });
}

} // namespace VJ
