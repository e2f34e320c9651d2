#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

class BaseCollectible;

/// Puts a fresh random set of lake items on the water after every reset of the hook.
class CollectibleManager : public Component {
public:
    std::vector<Template<BaseCollectible>> _collectibleTemplates;
    std::vector<Ref<Transform>> _collectibleSpawns;
    /// How many items, both ends included; never more than there are spawn points.
    std::pair<int, int> _collectibleCount{0, 3};

    void SpawnCollectibles();
    const std::vector<Ref<BaseCollectible>>& SpawnedCollectibles() const { return _spawnedCollectibles; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::vector<Ref<BaseCollectible>> _spawnedCollectibles;
};

} // namespace _Fishing
