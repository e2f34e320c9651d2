/*
 * Makes both heroes from one template, places them by their roads' pivot cells and starts them.
 * Both must exist before either is started, because each `Init` takes the other hero.
 */
#include "games/road_duel/heroes/RQHeroManager.h"

#include "engine/scene/SceneObject.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorManager.h"

namespace RQ {
namespace {

/// A hero stands on its pivot cell's corner towards smaller x and z: the middle of its 2 by 2 goal block.
Vec3 HeroPlace(const RQCell& pivot) {
    return pivot.Object().Position() - Vec3(1.5f, 0.f, 1.5f);
}

} // namespace

void RQHeroManager::Init() {
    const RQGameManager& match = *RQGameManager::Instance;
    const RQConveyorManager& roads = *match.ConveyorManager;
    RQHero& player = _heroTemplate.InstantiateUnder(Object());
    RQHero& enemy = _heroTemplate.InstantiateUnder(Object());
    player.Object().SetName("PlayerHero");
    enemy.Object().SetName("EnemyHero");
    PlayerHero = Ref(player);
    EnemyHero = Ref(enemy);
    player.Object().SetPosition(HeroPlace(*roads.PlayerHeroPivotCell()));
    enemy.Object().SetPosition(HeroPlace(*roads.EnemyHeroPivotCell()));
    // Multiplying from the left turns the model about its parent's up axis and keeps the
    // template's own rotation.
    if (enemy.Visual)
        enemy.Visual->SetLocalRotation(glm::angleAxis(glm::radians(180.f), Up) * enemy.Visual->LocalRotation());
    // While this runs, the enemy exists but has no team, health or configuration yet.
    player.Init(RQTeam::Player, match.PlayerHeroConfig(), enemy);
    enemy.Init(RQTeam::Enemy, match.EnemyHeroConfig, player);
}

// Any team but `Player` gives the enemy. `Init` must have run, since the reference is followed
// unchecked.
RQHero& RQHeroManager::Hero(RQTeam team) const {
    return *(team == RQTeam::Player ? PlayerHero : EnemyHero);
}

} // namespace RQ
