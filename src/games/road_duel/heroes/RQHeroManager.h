#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/road_duel/grid/RQGridData.h"

namespace RQ {

class RQHero;

/// Places both heroes on their roads' pivot cells and starts them.
class RQHeroManager : public Component {
public:
    Template<RQHero> _heroTemplate;

    Ref<RQHero> PlayerHero;
    Ref<RQHero> EnemyHero;

    /// After the roads are set up.
    void Init();
    RQHero& Hero(RQTeam team) const;
};

} // namespace RQ
