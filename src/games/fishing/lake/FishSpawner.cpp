/*
 * Creates a fish at the spawner's position and starts it swimming through Init, which also clears
 * IsFishHooked.
 */
#include "games/fishing/lake/FishSpawner.h"

#include "games/fishing/lake/Biome.h"
#include "games/fishing/lake/Fish.h"

namespace _Fishing {

Ref<Fish> FishSpawner::SpawnFish(const Template<Fish>& fish, Biome& biome) {
    Fish& spawned = fish.InstantiateAt(Object().Position());
    spawned.Init(Direction, *this, biome);
    return Ref(spawned);
}

} // namespace _Fishing
