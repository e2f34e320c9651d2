/*
 * Checks the design rules of the campaign: how long its worlds are, which weapons they summon, and
 * whether all content is used somewhere. CheckWaves and CheckSummons judge one world at a time,
 * with its index deciding what is unlocked. CheckNothingIsLeftOut then gathers what all worlds
 * show and compares it with the full set of names. Breaches are logged, and the checks carry on
 * after them.
 */
#include "content_check/CampaignRules.h"

#include "engine/core/Log.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"

#include <set>

namespace ContentCheck {
using namespace Kitbag;

namespace {

// The rule's text in CheckWaves spells out these three numbers, so change both together.
constexpr int TutorialWaves = 5;
constexpr int FewestWaves = 8;
constexpr int MostWaves = 15;
/// With more kinds of weapon than this in one run, too few pieces find their twin.
constexpr int MostWeapons = 6;
// CheckSummons names this range in its message as well, as "4 to 6".
constexpr int FewestWeapons = 4;

using Names = std::set<std::string>;

// Only logs, and returns either way, so callers cannot rely on the rule holding in the lines after
// it.
void Require(bool holds, const QXWaveConfig& world, std::string_view rule) {
    if (!holds)
        Log::Error("content/kitbag/worlds: \"{}\": {}", world.WorldName, rule);
}

// Gives the distinct weapons of a script: one that is summoned ten times counts once, and items
// that are not weapons are passed over.
std::set<QXPlaceableName> WeaponsIn(const QXBuyConfig& script) {
    std::set<QXPlaceableName> weapons;
    for (const QXBuyEntry& summon : script.BuyEntries)
        for (const QXPlaceableLevelPair& item : summon.Items)
            if (IsWeaponName(item.PlaceableName))
                weapons.insert(item.PlaceableName);
    return weapons;
}

/// The starting pieces, and the summons that the gold and the adverts pay for before the last wave is fought.
std::size_t SummonsInARun(const QXWaveConfig& world) {
    // The last reward comes too late to spend, so it is taken off here and the loop adds it back.
    // With 10 gold at the start and rewards of 5, 5 and 7, the sum is 10 - 7 + 17 = 20. The world
    // must have a wave for back() to read.
    int gold = world.StartingGold - world.Waves.back().GoldReward;
    for (const QXWaveData& wave : world.Waves)
        gold += wave.GoldReward;
    // The division drops gold that does not cover a whole summon. The 1 stands for the starting
    // pieces, and each wave with an advert summon adds one more, the last wave included.
    return std::size_t(1 + gold / QXBuyButton::Cost + std::ranges::count_if(world.Waves, &QXWaveData::HasRVSummon));
}

void CheckWaves(const QXWaveConfig& world, int index) {
    const int count = int(world.Waves.size());
    Require(index == 0 ? count == TutorialWaves : count >= FewestWaves && count <= MostWaves, world,
            "the first world has 5 waves, the others 8 to 15");
    Require(std::ranges::any_of(world.Waves, &QXWaveData::HardWave), world, "no wave is hard");
    Require(std::ranges::any_of(world.Waves, &QXWaveData::HasRVSummon), world, "no wave has an advert summon");
}

void CheckSummons(const QXWaveConfig& world, int index, const QXBuyConfig& script) {
    const std::set<QXPlaceableName> weapons = WeaponsIn(script);
    Require(script.BuyEntries.size() >= SummonsInARun(world), world, "the summons run out before the gold does");
    Require(weapons.size() >= FewestWeapons && weapons.size() <= MostWeapons, world, "summon 4 to 6 kinds of weapon");
    for (const QXLoadoutData& entry : Tables::Loadout().LoadoutDatas) {
        const std::string name = NameOf(entry.WeaponName);
        // A weapon that requires world 3 must not appear in worlds 0 to 2, must appear in world 3,
        // and may come or stay away after that. Both scripts of a world are held to this
        // separately.
        if (weapons.contains(entry.WeaponName))
            Require(entry.WorldRequiredToUnlock <= index, world, name + " is summoned before it is unlocked");
        else
            Require(entry.WorldRequiredToUnlock != index, world, name + " is unlocked for it but never summoned");
    }
}

/// The names of the backdrop, the skins, the enemies, the unique weapons and the equipment that a world has.
void CollectSights(const QXWaveConfig& world, Names& sights) {
    sights.insert({NameOf(world.EnvironmentType), NameOf(world.PlayerHeroSkinType), NameOf(world.EnemyHeroSkinType)});
    for (const QXWaveData& wave : world.Waves)
        for (const QXSquadData& squad : wave.Squads)
            sights.insert(NameOf(squad.Data.SoldierType));
    for (const QXPlaceableName weapon : WeaponsIn(world.UniqueBuyConfig))
        sights.insert(NameOf(weapon));
    for (const QXChestRewardData& chest : world.MainMenuChestRewards)
        for (const QXChestEquipmentRewardData& item : chest.EquipmentRewards)
            sights.insert(item.ConfigID);
}

// Builds the full set that the worlds are measured against. Enum names and equipment IDs share one
// set of strings, in the same form that CollectSights uses, so the two can be compared directly.
Names EverySight() {
    Names sights;
    const auto add = [&](const auto& values) {
        for (const auto value : values)
            sights.insert(NameOf(value));
    };
    add(ValuesOf<QXEnvironmentType>());
    add(ValuesOf<QXHeroSkinType>());
    for (const auto isOfKind : {IsHeroName, IsTankName, IsUniqueWeapon})
        add(NamesWhere(isOfKind));
    for (const DruneEquipableItemConfig& item : EquipmentTables::Items().AllItemConfigs)
        sights.insert(item.ConfigID);
    // ValuesOf brings in None along with the real backdrops, and no world should be asked to show
    // it.
    sights.erase(NameOf(QXEnvironmentType::None));
    return sights;
}

void CheckNothingIsLeftOut(const std::vector<QXWaveConfig>& worlds) {
    Names shown;
    for (const QXWaveConfig& world : worlds)
        CollectSights(world, shown);
    // Looks in one direction: a sight that no world has is reported, but a sight that is missing
    // from the full set is not.
    for (const std::string& sight : EverySight())
        if (!shown.contains(sight))
            Log::Error("content/kitbag/worlds: no world has {}", sight);
    for (const QXLoadoutData& entry : Tables::Loadout().LoadoutDatas)
        if (entry.WorldRequiredToUnlock >= int(worlds.size()))
            Log::Error("content/kitbag/loadout.json: no world introduces {}", NameOf(entry.WeaponName));
}

} // namespace

int CampaignKeepsItsRules() {
    const std::vector<QXWaveConfig>& worlds = Tables::Worlds();
    for (int index = 0; const QXWaveConfig& world : worlds) {
        CheckWaves(world, index);
        CheckSummons(world, index, world.RegularBuyConfig);
        CheckSummons(world, index, world.EasyBuyConfig);
        ++index;
    }
    // Comes after the loop because a sight needs only one world in the whole campaign, so no
    // single world can break this rule.
    CheckNothingIsLeftOut(worlds);
    // The count of worlds checked, whether or not errors were logged.
    return int(worlds.size());
}

} // namespace ContentCheck
