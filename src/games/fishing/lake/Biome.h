#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

class Fish;
class FishSpawner;

/// A rare fish and the chance to draw it, a cumulative threshold among the entries sorted by chance.
struct FishSpawn {
    Template<_Fishing::Fish> Fish;
    float SpawnChance = 0.f;
};

/// The lake's fish: one at every spawn place, and after each reset a new one, ordinary or rare, where one was caught.
class Biome : public Component {
public:
    std::vector<Template<Fish>> FishTemplates;
    std::vector<FishSpawn> RareFishSpawnMap;
    std::vector<Ref<FishSpawner>> FishSpawners;

    /// Respawns at every place whose fish was hooked.
    void OnHookReset();
    /// The template for a draw r in [0, 1]: the first rare entry with r <= its chance, else an ordinary fish.
    const Template<Fish>& PickReplacement(float r) const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    const Template<Fish>& RandomOrdinary() const;
};

} // namespace _Fishing
