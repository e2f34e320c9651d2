/*
 * Reads the table of upgrades and checks each entry, so that the cards can rely on its shape.
 * Register ties the path to its loader, and All fetches the list by that same path.
 */
#include "games/fishing/upgrades/Upgrade.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

constexpr const char* UpgradesPath = "fishing/tables/upgrades.json";

struct UpgradeList {
    std::vector<Upgrade> Upgrades;

    void Fields(Record& record) {
        record.Required("Upgrades", Upgrades);
        record.Check(!Upgrades.empty(), "there are no upgrades");
    }
};

bool IsVikingStat(const std::string& id) {
    for (const char* stat : {PlayerViking::AttackDamageId, PlayerViking::AttackSpeedId, PlayerViking::LifestealId,
                             PlayerViking::MultipleShotId})
        if (id == stat)
            return true;
    return false;
}

} // namespace

const std::vector<Upgrade>& Upgrade::All() {
    return Assets::Load<UpgradeList>(UpgradesPath).Upgrades;
}

void Upgrade::Register() {
    Assets::Register<UpgradeList>(UpgradesPath, [] { return Content::Load<UpgradeList>(UpgradesPath); });
}

void Upgrade::Fields(Record& record) {
    record.Required("Effect", Effect)("Level", Level).Required("Info", Info).Required("Costs", Costs);
    record.Check(IsVikingStat(Effect.name), "the effect's Name must be a stat of the viking");
    record.Check(!Effect.modifiers.empty(), "the effect changes nothing");
    // The card previews the stat that the effect is named after, so a modifier of another stat
    // would change something it doesn't show.
    for (const auto& modifier : Effect.modifiers)
        record.Check(modifier->statId == Effect.name, "a modifier must change the stat that the effect is named after");
    // A level equal to the number of costs is valid: with three costs, level 3 means that all are
    // bought.
    record.Check(Level >= 0 && Level <= int(Costs.size()), "Level must lie within the costs");
    for (int cost : Costs)
        record.Check(cost >= 0, "a cost must not be negative");
    // The icon follows from the effect's name and is no field of the record, so it is set only on
    // reading.
    if (record.IsReading())
        Icon = Sprite("fishing/art/upgrades/" + Effect.name);
}

} // namespace _Fishing
