/*
 * Gives a tower its team, its hero's config and its landing effect, and switches its look by
 * theme.
 */
#include "games/road_duel/towers/RQTowerBase.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/match/RQGameManager.h"

namespace RQ {

// The gold and slow towers call this first because they read _heroConfig right after it. It needs
// a live match instance.
void RQTowerBase::Activate(RQTeam team) {
    _team = team;
    const RQGameManager& match = *RQGameManager::Instance;
    _heroConfig = team == RQTeam::Player ? match.PlayerHeroConfig() : match.EnemyHeroConfig;
    const Ref<ParticleSystem>& landing = team == RQTeam::Player ? _redParticle : _blueParticle;
    if (landing)
        landing->Play();
}

void RQTowerBase::SetTheme(RQTheme theme) {
    _theme = theme;
    RQThemeSelector::ShowTheme(Object(), theme);
}

} // namespace RQ
