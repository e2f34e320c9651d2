#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "games/fishing/enemies/LevelConfig.h"

namespace _Fishing {

class Enemy;
class EnemySpawner;
class PlayerViking;

/// A template for every kind of goblin, with the stats of content/fishing/enemies.json.
OrderedMap<EnemyType, Template<Enemy>> EnemyTemplates();

/// The spawner under `parent`, with its spawn points and the goblins' templates. `viking` may be wired later.
EnemySpawner& AddEnemySpawner(SceneObject& parent, std::vector<Ref<Transform>> spawnPoints);

/// "Wave 1/4" and the enemies left, at the right of a screen, 90 high at `top` from the top edge, clear of the
/// viking's health bar.
void AddWaveDisplay(RectTransform& screen, EnemySpawner& spawner, float top);

} // namespace _Fishing
