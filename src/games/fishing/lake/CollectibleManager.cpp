/*
 * Replaces the lake's items at the start and on each hook reset: the old ones are destroyed, then
 * a random number of random templates is placed, each at a spawn point of its own.
 */
#include "games/fishing/lake/CollectibleManager.h"

#include "engine/core/Random.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/lake/BaseCollectible.h"

namespace _Fishing {

void CollectibleManager::OnStart() {
    SpawnCollectibles();
    Hook::OnHookReset.Subscribe(this, &CollectibleManager::SpawnCollectibles);
}

void CollectibleManager::OnDestroy() {
    Hook::OnHookReset.Unsubscribe(this, &CollectibleManager::SpawnCollectibles);
}

void CollectibleManager::SpawnCollectibles() {
    for (const Ref<BaseCollectible>& item : _spawnedCollectibles)
        if (item)
            Destroy(Ref<Transform>(item->Object()));
    _spawnedCollectibles.clear();
    if (_collectibleTemplates.empty())
        return;
    const int points = int(_collectibleSpawns.size());
    // The upper bound of the draw is exclusive, so 1 is added to let the second number of the pair
    // come up.
    int count = Random::Range(_collectibleCount.first, _collectibleCount.second + 1);
    if (count > points) {
        // Drawing distinct points among fewer would never end.
        Log::Warning("{}: {} lake items asked for but only {} spawn points; placing {}", Object().Path(), count, points,
                     points);
        count = points;
    }
    std::vector<int> chosen;
    // Draws again on a repeated point, which ends only because count is no larger than points.
    while (int(chosen.size()) < count) {
        const int point = Random::Range(0, points);
        if (std::ranges::find(chosen, point) == chosen.end())
            chosen.push_back(point);
    }
    for (const int point : chosen) {
        const auto pick = std::size_t(Random::Range(0, int(_collectibleTemplates.size())));
        BaseCollectible& item =
            _collectibleTemplates[pick].InstantiateAt(_collectibleSpawns[std::size_t(point)]->Position());
        _spawnedCollectibles.push_back(Ref(item));
    }
}

} // namespace _Fishing
