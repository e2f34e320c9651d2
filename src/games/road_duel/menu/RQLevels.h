#pragma once

#include "games/road_duel/match/RQLevelConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace RQ {

/// A level as `content/road_duel/levels/prepared.json` names it: its grid file and its heroes by theme.
struct RQLevelPlan {
    /// Under `content/road_duel/`, without ".json".
    std::string Grid;
    /// None for the hero that the player picks.
    RQTheme PlayerHero = RQTheme::None;
    RQTheme IntendedEnemyHero = RQTheme::None;
    RQTheme SubstituteEnemyHero = RQTheme::None;
    int UpgradeTokenRewardOnWin = 10;
    int UpgradeTokenRewardOnLose = 3;
    int DifficultyOverride = 0;

    void Fields(Record& record);
};

/// The prepared levels in play order, and the first match's own level.
struct RQLevelTable {
    static constexpr const char* Path = "road_duel/levels/prepared.json";

    std::vector<RQLevelPlan> Levels;
    RQLevelPlan Tutorial;

    void Fields(Record& record);
};

/// What the menu shows of a hero: its name and a few lines about it.
struct RQHeroInfo {
    RQTheme Theme = RQTheme::None;
    std::string Name;
    std::vector<std::string> InfoTexts;

    void Fields(Record& record);
};

struct RQHeroInfoTable {
    static constexpr const char* Path = "road_duel/levels/heroes.json";

    std::vector<RQHeroInfo> Heroes;

    void Fields(Record& record);
};

namespace RQLevels {

/// The hero themes in the order in which the menu offers them; the first is every new player's hero.
inline constexpr RQTheme HeroThemes[] = {RQTheme::Medieval,  RQTheme::Magical, RQTheme::Pirate,
                                         RQTheme::Steampunk, RQTheme::Toy,     RQTheme::Orc};
inline constexpr const char* GridFolder = "road_duel/GridJSONs";
/// Where the match tutorial has the player put an attack, a slow and a gold tower: column x, row z.
inline constexpr Vec2i TutorialAttackSlot{4, 7};
inline constexpr Vec2i TutorialSlowSlot{4, 3};
inline constexpr Vec2i TutorialGoldSlot{2, 11};

/// Every hero, fresh from its file, in `HeroThemes` order.
std::vector<std::shared_ptr<RQHeroConfig>> LoadHeroes();
/// The hero of that theme among `heroes`. Throws `std::runtime_error` when there is none.
const std::shared_ptr<RQHeroConfig>& HeroOf(const std::vector<std::shared_ptr<RQHeroConfig>>& heroes, RQTheme theme);
/// A level played with `heroes`; one that names no player hero starts with the first.
std::shared_ptr<RQLevelConfig> MakeLevel(const RQLevelPlan& plan,
                                         const std::vector<std::shared_ptr<RQHeroConfig>>& heroes);
/// The level files that matches after the prepared ones draw from, as content paths.
std::vector<std::string> GridFiles();
/// Whatever keeps the prepared levels and the tutorial's level from being played, as "place: problem". The tutorial
/// buys its towers on fixed slots while time stands still, so those slots must be free; and its heroes have no
/// starting powers that would take them.
std::vector<std::string> FindLevelTableFaults(const RQLevelTable& table);
/// Reads the menu's tables (levels, hero infos, skill tree) and logs an error for each fault, by file and place.
/// Gives the number of tables.
int CheckMenuContent();

} // namespace RQLevels

} // namespace RQ
