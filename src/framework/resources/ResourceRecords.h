#pragma once

#include "framework/resources/ResourceConfig.h"

#include <string>
#include <vector>

// Amounts and recipes that content names; the games decide what to do with them.
namespace Drune::ResourceSystem {

struct ResourceEntry {
    ResourceConfigRef resource;
    int amount = 0;
};

struct RewardResourceEntry {
    ResourceConfigRef resource;
    int amount = 0;
    /// The tag of the inventory that receives the reward.
    std::string inventoryTag;
};

struct RecipeEntry {
    std::string inventoryTagOverride;
    std::vector<ResourceEntry> resources;
};

struct ResourceRecipe {
    std::string recipeName;
    float duration = 0.f;
    std::vector<RecipeEntry> inputs;
    std::vector<RecipeEntry> outputs;
};

} // namespace Drune::ResourceSystem
