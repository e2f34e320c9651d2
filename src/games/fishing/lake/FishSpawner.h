#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/lake/FishDirection.h"

namespace _Fishing {

class Biome;
class Fish;

/// A spawn place of the lake: it holds one live fish at a time.
class FishSpawner : public Component {
public:
    FishDirection Direction = FishDirection::Left;
    /// Its current fish has been hooked, so the next reset brings a new one.
    bool IsFishHooked = false;

    Ref<Fish> SpawnFish(const Template<Fish>& fish, Biome& biome);
};

} // namespace _Fishing
