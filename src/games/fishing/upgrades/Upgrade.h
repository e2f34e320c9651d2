#pragma once

#include "engine/render/Sprite.h"
#include "framework/stats/Effect.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

/// One stat of the viking that food raises between waves. Its effect's name is the stat's id; each level bought
/// applies one more copy of the effect. The upgrades are content/fishing/upgrades.json.
struct Upgrade {
    Drune::Effect Effect;
    /// Levels bought so far.
    int Level = 0;
    /// The card's description.
    std::string Info;
    /// The food price of each level: the next costs `Costs[Level]`.
    std::vector<int> Costs;
    Sprite Icon;

    /// Throws `std::out_of_range` at the last level.
    int Cost() const { return Costs.at(std::size_t(Level)); }

    /// The list that the between-wave panel sells, as the file gives it.
    static const std::vector<Upgrade>& All();
    static void Register();

    void Fields(Record& record);
};

} // namespace _Fishing
