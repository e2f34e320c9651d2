/*
 * Ties each table to a key and a loader in the asset store, and hands out typed references to the
 * loaded tables. Register must run before any accessor, and both must use the same key and type.
 * Most tables are plain files; the weapons also need pointers to three other tables, the worlds
 * are gathered from a folder, and the soldier visuals are built from art.
 */
#include "games/kitbag/config/Tables.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/config/Footprints.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/QXSoldierVisualsConfig.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXUnitConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/config/ServicesConfig.h"

namespace Kitbag::Tables {
namespace {

constexpr const char* WeaponsPath = "kitbag/weapons.json";
constexpr const char* UnitsPath = "kitbag/units.json";
constexpr const char* TalentsPath = "kitbag/talents.json";
constexpr const char* LoadoutPath = "kitbag/loadout.json";
constexpr const char* FootprintsPath = "kitbag/footprints.json";
constexpr const char* SummonRulesPath = "kitbag/summon-rules.json";
constexpr const char* ServicesPath = "kitbag/services.json";
constexpr const char* WorldsFolder = "kitbag/worlds";
// A key only, with no file behind it.
constexpr const char* SoldierVisualsKey = "kitbag/soldier-visuals";

template <class Table>
void RegisterFile(const char* path) {
    // The loader keeps the pointer and not a copy of the text, so the path must outlive it, as the
    // literals above do.
    Assets::Register<Table>(path, [path] { return Content::Load<Table>(path); });
}

QXWeaponConfig LoadWeapons() {
    // Calling these accessors loads the three tables first. The weapons' Fields needs the talents
    // while it reads, and the pointers stay in use for as long as the weapons do.
    QXWeaponConfig weapons{.LoadoutConfig = &Loadout(), .UnitConfig = &Units(), .TalentConfig = &Talents()};
    Content::Read(WeaponsPath, [&weapons](Record& record) { record.Value(weapons); });
    return weapons;
}

QXLevelConfig LoadWorlds() {
    std::vector<QXWaveConfig> worlds;
    // The order in which the files are listed becomes the playing order of the worlds.
    for (const std::string& path : Content::List(WorldsFolder, ".json"))
        Content::Read(path, [&worlds](Record& record) {
            // The world is read in place at the end of the list, so the count below includes the
            // world itself, and 1 means that its name is unique.
            record.Value(worlds.emplace_back());
            record.Check(std::ranges::count(worlds, worlds.back().WorldName, &QXWaveConfig::WorldName) == 1,
                         "another world has this WorldName, and the two would share their stored results");
        });
    if (worlds.empty())
        throw RecordError(fmt::format("content/{}: there are no worlds", WorldsFolder));
    return {std::move(worlds)};
}

} // namespace

// Only hands over loaders and calls no accessor, so the weapons may be registered before or after
// the tables they depend on.
void Register() {
    RegisterFile<QXUnitConfig>(UnitsPath);
    RegisterFile<QXTalentConfig>(TalentsPath);
    RegisterFile<QXLoadoutConfig>(LoadoutPath);
    RegisterFile<Footprints>(FootprintsPath);
    RegisterFile<ServicesConfig>(ServicesPath);
    RegisterFile<QXPlaceableValidationRules>(SummonRulesPath);
    Assets::Register<QXWeaponConfig>(WeaponsPath, LoadWeapons);
    Assets::Register<QXLevelConfig>(WorldsFolder, LoadWorlds);
    Assets::Register<QXSoldierVisualsConfig>(SoldierVisualsKey, QXSoldierVisualsConfig::FromArt);
}

QXWeaponConfig& Weapons() {
    return Assets::Load<QXWeaponConfig>(WeaponsPath);
}
QXUnitConfig& Units() {
    return Assets::Load<QXUnitConfig>(UnitsPath);
}
QXTalentConfig& Talents() {
    return Assets::Load<QXTalentConfig>(TalentsPath);
}
QXLoadoutConfig& Loadout() {
    return Assets::Load<QXLoadoutConfig>(LoadoutPath);
}
QXSoldierVisualsConfig& SoldierVisuals() {
    return Assets::Load<QXSoldierVisualsConfig>(SoldierVisualsKey);
}
// Gives the list inside the loaded level table and not a copy, so a change made through it is seen
// by all later callers.
std::vector<QXWaveConfig>& Worlds() {
    return Assets::Load<QXLevelConfig>(WorldsFolder).EnemyConfigs;
}
const Footprints& PieceFootprints() {
    return Assets::Load<Footprints>(FootprintsPath);
}
const ServicesConfig& ServiceSettings() {
    return Assets::Load<ServicesConfig>(ServicesPath);
}
const QXPlaceableValidationRules& SummonRules() {
    return Assets::Load<QXPlaceableValidationRules>(SummonRulesPath);
}

} // namespace Kitbag::Tables
