#pragma once

#include "engine/scene/Component.h"
#include "games/road_duel/heroes/RQHeroConfig.h"
#include "games/road_duel/towers/RQTowerType.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace RQ {

/// A tower on a slot of the board, working against the other team's items. It has a look for every theme.
class RQTowerBase : public Component {
public:
    RQTowerType Type = RQTowerType::None;
    /// Played as the player's tower or the enemy's lands.
    Ref<ParticleSystem> _redParticle;
    Ref<ParticleSystem> _blueParticle;

    /// Starts the tower for its team, with that team's hero's numbers.
    virtual void Activate(RQTeam team);
    virtual void SetTheme(RQTheme theme);

    RQTheme Theme() const { return _theme; }
    RQTeam Team() const { return _team; }
    const std::shared_ptr<RQHeroConfig>& HeroConfig() const { return _heroConfig; }

protected:
    std::shared_ptr<RQHeroConfig> _heroConfig;
    RQTeam _team = RQTeam::None;

private:
    RQTheme _theme = RQTheme::None;
};

} // namespace RQ
