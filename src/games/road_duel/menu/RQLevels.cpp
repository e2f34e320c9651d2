/*
 * Turns the menu's content tables into playable levels and checks them. The `Fields` methods map
 * records and reject bad values on reading, `MakeLevel` joins a plan with its grid text and loaded
 * heroes, and the fault finders look at what one record cannot show, such as whether a grid file
 * exists or a lesson's slot is free. Faults are gathered as text instead of thrown, so one run can
 * report many.
 */
#include "games/road_duel/menu/RQLevels.h"

#include "engine/assets/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "games/road_duel/grid/RQGridValidator.h"
#include "games/road_duel/menu/RQSkillTreeTable.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace RQ {

void RQLevelPlan::Fields(Record& record) {
    record.Required("Grid", Grid)("PlayerHero", PlayerHero);
    record.Required("IntendedEnemyHero", IntendedEnemyHero).Required("SubstituteEnemyHero", SubstituteEnemyHero);
    record("UpgradeTokenRewardOnWin", UpgradeTokenRewardOnWin)("UpgradeTokenRewardOnLose", UpgradeTokenRewardOnLose);
    record("DifficultyOverride", DifficultyOverride);
    // The same method serves reading and writing; the checks apply only to values that came from a
    // file.
    if (!record.IsReading())
        return;
    record.Check(PlayerHero == RQTheme::None || IsHeroTheme(PlayerHero), "PlayerHero must be a hero's theme");
    record.Check(IsHeroTheme(IntendedEnemyHero) && IsHeroTheme(SubstituteEnemyHero),
                 "enemy heroes need heroes' themes");
    record.Check(UpgradeTokenRewardOnWin >= 0 && UpgradeTokenRewardOnLose >= 0, "rewards must not be negative");
}

void RQLevelTable::Fields(Record& record) {
    record.Required("Levels", Levels).Required("Tutorial", Tutorial);
    if (record.IsReading())
        record.Check(!Levels.empty(), "a generated level copies the first prepared one, so there must be one");
}

void RQHeroInfo::Fields(Record& record) {
    record.Required("Theme", Theme).Required("Name", Name).Required("InfoTexts", InfoTexts);
    if (record.IsReading())
        record.Check(!InfoTexts.empty(), "a hero needs an info text");
}

void RQHeroInfoTable::Fields(Record& record) {
    record.Required("Heroes", Heroes);
}

namespace RQLevels {

// Each call builds new configs, so changes to one list's heroes do not reach another's. The
// theme's name is the file's name: Medieval is read from `road_duel/heroes/Medieval.json`.
std::vector<std::shared_ptr<RQHeroConfig>> LoadHeroes() {
    std::vector<std::shared_ptr<RQHeroConfig>> heroes;
    for (const RQTheme theme : HeroThemes)
        heroes.push_back(std::make_shared<RQHeroConfig>(
            Content::Load<RQHeroConfig>(fmt::format("road_duel/heroes/{}.json", NameOf(theme)))));
    return heroes;
}

// The result refers to an element of `heroes`, so copy the pointer if it must outlive that list or
// a change to it.
const std::shared_ptr<RQHeroConfig>& HeroOf(const std::vector<std::shared_ptr<RQHeroConfig>>& heroes, RQTheme theme) {
    for (const auto& hero : heroes)
        if (hero->Theme == theme)
            return hero;
    throw std::runtime_error(fmt::format("No hero has the theme {}", NameOf(theme)));
}

std::shared_ptr<RQLevelConfig> MakeLevel(const RQLevelPlan& plan,
                                         const std::vector<std::shared_ptr<RQHeroConfig>>& heroes) {
    auto level = std::make_shared<RQLevelConfig>();
    level->GridJSON = Content::ReadText("road_duel/" + plan.Grid + ".json");
    // `heroes` must not be empty when the plan names no player hero. The level shares the hero
    // configs with the list, so a change to a hero shows in every level made from it.
    level->PlayerHeroConfig = plan.PlayerHero == RQTheme::None ? heroes.front() : HeroOf(heroes, plan.PlayerHero);
    level->IntendedEnemyHeroConfig = HeroOf(heroes, plan.IntendedEnemyHero);
    level->SubstituteEnemyHeroConfig = HeroOf(heroes, plan.SubstituteEnemyHero);
    level->UpgradeTokenRewardOnWin = plan.UpgradeTokenRewardOnWin;
    level->UpgradeTokenRewardOnLose = plan.UpgradeTokenRewardOnLose;
    level->DifficultyOverride = plan.DifficultyOverride;
    return level;
}

std::vector<std::string> GridFiles() {
    return Content::List(GridFolder, ".json");
}

namespace {

// Joins place and fault with a dot, so a fault found under "Levels[2].Grid" starts with
// "Levels[2].Grid." in the log.
void AddFaults(std::vector<std::string>& faults, const std::string& place, const std::vector<std::string>& found) {
    for (const std::string& fault : found)
        faults.push_back(place + "." + fault);
}

void CheckPlan(std::vector<std::string>& faults, const std::string& place, const RQLevelPlan& plan) {
    if (!Content::Exists("road_duel/" + plan.Grid + ".json")) {
        faults.push_back(place + ".Grid: no file road_duel/" + plan.Grid + ".json");
        // Without the file there is no grid to read, so this plan's check ends here and its heroes
        // are not checked either.
        return;
    }
    AddFaults(faults, place, FindEnemyHeroFaults(plan.IntendedEnemyHero, plan.SubstituteEnemyHero));
    const GridData grid = ReadGridJson(Content::ReadText("road_duel/" + plan.Grid + ".json"), plan.Grid);
    AddFaults(faults, place + ".Grid", FindGridFaults(grid));
}

void CheckTutorial(std::vector<std::string>& faults, const RQLevelPlan& tutorial) {
    if (tutorial.PlayerHero == RQTheme::None)
        faults.push_back("Tutorial.PlayerHero: the first match's hero is the level's own");
    // Each hero field is tested by itself: a Pirate substitute is reported under
    // "Tutorial.SubstituteEnemyHero", even if the other two are fine.
    for (const auto& [field, theme] :
         {std::pair("PlayerHero", tutorial.PlayerHero), std::pair("IntendedEnemyHero", tutorial.IntendedEnemyHero),
          std::pair("SubstituteEnemyHero", tutorial.SubstituteEnemyHero)})
        if (theme == RQTheme::Pirate || theme == RQTheme::Steampunk)
            faults.push_back(fmt::format(
                "Tutorial.{}: {} starts with free towers or power-ups, which upset the lessons", field, NameOf(theme)));
    // `CheckPlan` has already reported the missing file for the tutorial, so this only stops
    // before the read.
    if (!Content::Exists("road_duel/" + tutorial.Grid + ".json"))
        return;
    const GridData grid = ReadGridJson(Content::ReadText("road_duel/" + tutorial.Grid + ".json"), tutorial.Grid);
    for (const Vec2i slot : {TutorialAttackSlot, TutorialSlowSlot, TutorialGoldSlot}) {
        const CellData* cell = grid.GetCellData(slot.x, slot.y);
        // A slot for which the grid gives no cell is as much a fault as an occupied one.
        if (!cell || cell->Type != RQCellType::None)
            faults.push_back(fmt::format("Tutorial.Grid: ({}, {}) must be an empty slot for a lesson", slot.x, slot.y));
    }
}

} // namespace

std::vector<std::string> FindLevelTableFaults(const RQLevelTable& table) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < table.Levels.size(); ++i)
        CheckPlan(faults, fmt::format("Levels[{}]", i), table.Levels[i]);
    CheckPlan(faults, "Tutorial", table.Tutorial);
    CheckTutorial(faults, table.Tutorial);
    return faults;
}

int CheckMenuContent() {
    // Each table gets its own guard, so one that fails to load is logged and the next is still
    // checked.
    const auto guarded = [](const std::function<void()>& check) {
        try {
            check();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    };
    guarded([] {
        // Faults are logged only once the whole list is back; if an exception cuts the search
        // short, just its message appears.
        for (const std::string& fault : FindLevelTableFaults(Content::Load<RQLevelTable>(RQLevelTable::Path)))
            Log::Error("content/{}: {}", RQLevelTable::Path, fault);
    });
    guarded([] {
        const RQHeroInfoTable infos = Content::Load<RQHeroInfoTable>(RQHeroInfoTable::Path);
        for (const RQTheme theme : HeroThemes)
            if (std::ranges::none_of(infos.Heroes, [theme](const RQHeroInfo& info) { return info.Theme == theme; }))
                Log::Error("content/{}: Heroes: no name or text for {}", RQHeroInfoTable::Path, NameOf(theme));
    });
    // The loaded table is dropped; the load is made for the errors it may throw.
    guarded([] { Content::Load<RQSkillTreeTable>(RQSkillTreeTable::Path); });
    // One for each guarded check above, whether it passed or not; keep it in step when adding a
    // table.
    return 3;
}

} // namespace RQLevels

} // namespace RQ
