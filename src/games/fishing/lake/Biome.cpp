/*
 * Fills the spawn places with ordinary fish at the start, then on each hook reset refills those
 * marked IsFishHooked, where a rare fish may be drawn.
 */
#include "games/fishing/lake/Biome.h"

#include "engine/core/Random.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/lake/FishSpawner.h"

#include <stdexcept>

namespace _Fishing {

void Biome::OnStart() {
    for (const Ref<FishSpawner>& spawner : FishSpawners)
        spawner->SpawnFish(RandomOrdinary(), *this);
    // PickReplacement takes the first threshold that fits, so they must ascend. With 0.05 and 0.2,
    // a draw of 0.1 gives the second fish and 0.5 an ordinary one.
    std::ranges::stable_sort(RareFishSpawnMap, {}, &FishSpawn::SpawnChance);
    Hook::OnHookReset.Subscribe(this, &Biome::OnHookReset);
}

void Biome::OnDestroy() {
    Hook::OnHookReset.Unsubscribe(this, &Biome::OnHookReset);
}

void Biome::OnHookReset() {
    for (const Ref<FishSpawner>& spawner : FishSpawners)
        if (spawner && spawner->IsFishHooked)
            spawner->SpawnFish(PickReplacement(Random::Value()), *this);
}

const Template<Fish>& Biome::PickReplacement(float r) const {
    for (const FishSpawn& rare : RareFishSpawnMap)
        if (r <= rare.SpawnChance)
            return rare.Fish;
    return RandomOrdinary();
}

const Template<Fish>& Biome::RandomOrdinary() const {
    if (FishTemplates.empty())
        throw std::logic_error(fmt::format("{}: the biome has no ordinary fish", Object().Path()));
    return FishTemplates[std::size_t(Random::Range(0, int(FishTemplates.size())))];
}

} // namespace _Fishing
