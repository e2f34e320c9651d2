/*
 * Starts the game from saves whose values are damaged in many ways and checks that it still plays.
 * Each row of Damages picks groups of keys and one value for them all. The test writes a sound
 * save, stores the damaged value over the chosen keys, then tours the menu tabs and autoplays a
 * world before the row's own expectations run. The script is built as text and handed to
 * PlayScript, whose exit code decides the result.
 */
#include "engine/host/ContentFolder.h"
#include "playtest/guides/KitbagGuide.h"
#include "tools/playtest/PlayScript.h"

#include <fmt/format.h>

namespace Playtest {
namespace {

using Keys = std::vector<std::string_view>;

// Keys are grouped by the kind of value they hold, so that a row can damage one kind and leave the
// others sound. A row may also list single keys of its own, as HighestLevels does.
const Keys Levels{"QX_DamageIncrease-Level", "QX_BaseHPIncrease-Level", "QX_Knife-LoadoutLevel",
                  "QX_Knife-UpgradeWithDiamondCount"};
const Keys Amounts{"QX_PlayerGold", "QX_PlayerDiamond", "QX_PlayerUpgradeToken", "QX_CurrentEnergy",
                   "QX_DiamondsSpentSinceSave"};
const Keys Counts{"QX_0-AttemptCount",         "QX_ClaimedChestCount",    "QX_EnergyRV_UsedCount",
                  "QX_Freebies.DayStampUtc",   "QX_FreebiesClaimedToday", "QX_GrasslandBestScore",
                  "QX_Knife-KillCount",        "QX_LoadoutUpgradeCount",  "QX_UniqueBuyIndex",
                  "drune-prepopup-show-count", "drune-sdk-session-count", "drune-sdk-session-time"};
const Keys Worlds{"QX_CurrentWorldIndex", "QX_LatestWorldUnlocked"};
const Keys Dates{"QX_EnergyPack_LastGrantDateLocal",
                 "QX_EnergyRV_LastDateLocal",
                 "QX_FirstLoginUnixUtc",
                 "QX_LastEnergyTickUTC",
                 "QX_LastNoAdsOfferKey",
                 "Daily_EndOfRotation",
                 "timed_offer_LimitedTime",
                 "drune-first-login",
                 "drune-prepopup-show-date"};
// RecordsAreRefused expects one warning for each of these five keys, so the two lists have to
// change together.
const Keys Records{"QX_SaveData", "QX_skill-tree-purchases", "DruneEquipableItemInventoryState", "drune-shop-data",
                   "QX_PromisedEndRewards"};
const Keys Names{"QX_LanguageSelection", "Language", "QX_UserID", "drune-custom-guid", "Daily_CachedOffers"};

// Fits only rows that damage all of Records with a value that cannot be read; a record left sound
// would give no warning and fail the script.
constexpr std::string_view RecordsAreRefused = R"(
    expect log "warning: The saved run cannot be read"
    expect log "warning: The talent purchases are unreadable"
    expect log "warning: [Equipment] The stored equipment is unreadable"
    expect log "warning: [Shop] The transaction log cannot be read"
    expect log "warning: The promised rewards cannot be read")";

struct Damage {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest requires.
    std::string Name;
    // Every key of every group listed here gets the same Value.
    std::vector<Keys> Where;
    // Pasted into the script line as it stands: a number is written bare, and text brings its own
    // quotes and escapes.
    std::string Value;
    /// Script lines for the end of the tour.
    std::string_view Afterwards;
    // Added to the tour's autoplay command; empty when a row leaves it out.
    std::string_view AutoplayOptions;
};

// The rows copy the key groups while the program starts, which works because the groups are
// defined above in the same source file. The numeric extremes are the ends of a 32-bit int.
// BottomlessRecords opens 50,000 brackets without closing one, which tests how deep a reader goes
// rather than what it reads.
const Damage Damages[] = {
    {"LowestNumbers", {Levels, Amounts, Counts, Worlds}, "-2147483648", R"(
        expect log "warning: The stored CurrentEnergy -2147483648 is negative"
        expect log "warning: The stored LatestWorldUnlocked -2147483648 is no world"
        expect stored QX_Knife-LoadoutLevel 0
        expect stored QX_LatestWorldUnlocked 1)"},
    {"HighestLevels",
     {Levels, {"QX_ResearchedTalentCount"}},
     "2147483647",
     R"(
        expect log "warning: The stored DamageIncrease-Level 2147483647 is outside its table"
        expect log "warning: The stored Knife-LoadoutLevel 2147483647 is outside its table")",
     "idle-meta"},
    {"HighestCounts", {Counts}, "2147483647", R"(
        expect stored QX_Knife-LoadoutLevel
        expect stored QX_LoadoutUpgradeCount 2147483647
        expect stored QX_ClaimedChestCount 2147483647
        expect stored QX_Knife-KillCount 2147483647)"},
    {"HighestAmounts", {Amounts}, "2147483647", "expect stored QX_PlayerDiamond 2147483647", "idle-meta"},
    {"HighestWorld", {Worlds}, "2147483647", R"(
        expect log "warning: The stored CurrentWorldIndex 2147483647 is no world"
        clock +1d
        wait 2
        tap StartButton
        until text "WAVE 1/" within 5)"},
    {"WrongTypes",
     {Levels, Amounts, Counts, Worlds, Dates, Records, Names},
     "3e38",
     R"(expect no log "warning: The stored")"},
    {"Garbage", {Dates, Records, Names}, "\"{0} <sprite=99> %s \xff\xfe NaN\"", RecordsAreRefused},
    {"TruncatedRecords", {Records}, R"("{\"Gold\":65,\"GridData\":{\"Gr")", RecordsAreRefused},
    {"BottomlessRecords", {Records}, '"' + std::string(50'000, '[') + '"', RecordsAreRefused},
    {"DatesBeyondTheCalendar", {Dates}, R"("9223372036854775807")", R"(expect log "warning: [Shop] The stored time")"},
    {"FirstDates", {Dates}, R"("0")"},
    {"LastUnixDates", {Dates}, R"("253402300799")"},
    {"LastPackedDates", {Dates}, R"("7767064994427387903")"},
    {"ImpossibleTalents",
     {{"QX_skill-tree-purchases"}},
     R"("[2147483647,-5,2147483647,7]")",
     R"(expect log "warning: A column of the talent tree cannot have -5 purchases")"},
    {"ImpossibleEquipment",
     {{"DruneEquipableItemInventoryState"}},
     R"("{\"CategoryStates\":[{\"CategoryID\":\"turret\",\"CurrentLevel\":2147483647}],)"
     R"(\"InventoryEntries\":[{\"ItemConfigID\":\"Saw\",\"Amount\":-1},{\"ItemConfigID\":\"Gone\",\"Amount\":2},)"
     R"({\"ItemConfigID\":\"Saw\",\"Amount\":3}],)"
     R"(\"EquippedItems\":[{\"ItemConfigID\":\"Gone\"},{\"ItemConfigID\":\"Saw\",\"RarityIndex\":99}]}")",
     R"(expect log "warning: [Equipment] The stored level of turret is 2147483647")"},
};

// QX_Phaser-KillCount is in none of the damaged groups. The tour expects its 7 at the end, which
// shows that damage to other keys did not cost the player this one.
constexpr std::string_view SoundSave = R"(
    store BuildSignature "2.00"
    store QX_FTUECompleted 1
    store QX_TalentsFTUECompleted 1
    store QX_EquipmentFTUECompleted 1
    store QX_BaseUpgradesBottomButtonUnlockOverride 1
    store QX_EnergyInitialized 1
    store QX_CurrentEnergy 1
    store QX_EnergyPack_LastGrantDateLocal "2026-03-10"
    store QX_PlayerUpgradeToken 30
    store QX_Phaser-KillCount 7
)";

// A format string: the first pair of braces takes the autoplay options and the second the row's
// closing lines, in that order. A literal brace added here would have to be doubled.
constexpr std::string_view Tour = R"(
    launch
    until scene QXMainMenu within 5
    tap ShopTab
    wait 0.5
    tap LoadoutTab
    wait 0.5
    tap TalentsTab
    wait 0.5
    tap BaseUpgradesTab
    wait 0.5
    tap BattleTab
    wait 0.5
    autoplay worlds 1 {}
    expect stored QX_Phaser-KillCount 7
    {})";

// The parameter is an index into Damages.
class DamagedSave : public testing::TestWithParam<std::size_t> {};

// As in every journey, a crash, an exception or an error in the log fails the script.
TEST_P(DamagedSave, StillPlaysAndKeepsTheOtherKeys) {
    const Damage& damage = Damages[GetParam()];
    std::string script(SoundSave);
    // These lines come after the sound save because some keys, such as QX_CurrentEnergy, are in
    // both, and the damaged value has to be the one that stays. The value goes in as an argument,
    // so the {0} in the Garbage row is not taken for a placeholder.
    for (const Keys& keys : damage.Where)
        for (const std::string_view key : keys)
            script += fmt::format("store {} {}\n", key, damage.Value);
    script += fmt::format(Tour, damage.AutoplayOptions, damage.Afterwards);
    // Climbs out of the content folder to the test fixtures beside it.
    const std::string shortWorlds = Engine::RequireContentFolder() / "../tests/fixtures/chests";

    const Outcome outcome = PlayScript({KitbagGuide()}, script, {"--content", shortWorlds.c_str()});

    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Errors;
}

// The range stops before std::size(Damages), so a new row becomes a test without a change here.
// The lambda turns the index back into the row's name.
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::Range(std::size_t(0), std::size(Damages)),
                         [](const auto& row) { return Damages[row.param].Name; });

} // namespace
} // namespace Playtest
