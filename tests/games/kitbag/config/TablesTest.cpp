/*
 * Checks the game's content tables: what is looked up in them, how stored progress changes the
 * answers, and how errors in the files are reported. No battle is entered; registering the game is
 * enough to reach the tables. Stored levels are written straight into the preferences under the
 * keys the tables read. The last test breaks one content file at a time and expects the message to
 * name the fault.
 */
#include "games/kitbag/config/Tables.h"

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/QXSoldierVisualsConfig.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Kitbag {
namespace {
using enum QXPlaceableName;

class TablesTest : public EngineTest {
protected:
    TablesTest() { Game().Register(); }
};

TEST_F(TablesTest, OnlyThePlayerGetsLoadoutEquipmentAndUnlockedTalents) {
    const QXWeaponConfig& weapons = Tables::Weapons();
    const QXWeaponData& row = weapons.GetWeaponData(M4, 2);
    Prefs::SetInt("M4-LoadoutLevel", 3);
    Prefs::SetInt("AttackSpeedIncrease-Level", 5);
    QXSoldierDamageRarityStat::SetDamageMultiplierValue(0.05f);
    const float bonus = Tables::Loadout().Find(M4)->DamageBonusPerLevel.At(3);

    // The loadout bonus is added first and the multiplier is applied to the sum. The enemy gets
    // the plain value from the row.
    EXPECT_FLOAT_EQ(weapons.GetDamage(M4, 2, QXTeam::Player), (row.Damage + bonus) * 1.05f);
    EXPECT_EQ(weapons.GetDamage(M4, 2, QXTeam::Enemy), row.Damage);
    // A talent level of 5 is already stored, but it has no effect until the talent is unlocked.
    // Afterwards the same level cuts the player's reload time by a tenth.
    EXPECT_EQ(weapons.GetReloadTime(M4, 2, QXTeam::Player), row.ReloadTime);
    Prefs::SetBool("AttackSpeedIncrease-Unlocked", true);
    EXPECT_FLOAT_EQ(weapons.GetReloadTime(M4, 2, QXTeam::Player), row.ReloadTime * 0.9f);
    EXPECT_EQ(weapons.GetReloadTime(M4, 2, QXTeam::Enemy), row.ReloadTime);
    // A soldier level outside the table gives zero health, while a weapon level outside it throws.
    EXPECT_EQ(weapons.GetSoldierBaseHealth(Tank, 7, QXTeam::Enemy), 0.f);
    EXPECT_THROW(weapons.GetRange(M4, 4), std::out_of_range);
}

TEST_F(TablesTest, TalentTextsFollowTheStoredLevel) {
    using enum QXTalentType;
    const std::tuple<QXTalentType, int, const char*> cases[] = {
        {DiamondOnKill, 0, "7%"},    {GoldOnKill, 2, "11%"},      {Luck, 3, "+14%"},
        {DamageIncrease, 2, "+10%"}, {BaseHPIncrease, 2, "+750"}, {UniqueItemCostDecrease, 1, "-15%"}};
    for (const auto& [type, level, text] : cases) {
        // The key is built from the name of the enum value, so renaming a talent would lose the
        // stored level.
        Prefs::SetInt(NameOf(type) + "-Level", level);
        EXPECT_EQ(Tables::Talents().GetTalentData(type).GetTalentEffectText(), text);
    }
    // The text shows a chance but the value is an interval: 1 / 9 is 0.111, shown as 11%.
    EXPECT_EQ(Tables::Talents().GetTalentData(GoldOnKill).GetValue(), 9.f) << "11% is every ninth kill";
}

TEST_F(TablesTest, StoredLevelsOutsideTheirTablesAreHeldToThem) {
    Prefs::SetInt("Knife-LoadoutLevel", 99);
    Prefs::SetInt("Luck-Level", -4);
    EXPECT_TRUE(Tables::Loadout().Find(Knife)->IsMaxLevel());
    // The stored 99 is held to the top level 9 and the stored -4 to 0. The knife's level is asked
    // for twice, yet there is only one message for each bad key.
    EXPECT_EQ(Tables::Loadout().Find(Knife)->Level(), 9);
    EXPECT_EQ(Tables::Talents().GetTalentData(QXTalentType::Luck).Level(), 0);
    EXPECT_EQ(CountLogged("outside its table"), 2);
}

TEST_F(TablesTest, ResultsAreStoredUnderTheWorldsName) {
    // A copy with the same waves but another name. It must not count as cleared, because the keys
    // start with the world's name and not with its place in the list.
    QXWaveConfig loop = Tables::Worlds().front();
    loop.WorldName += '+';
    Tables::Worlds().front().SetClearedOnce(true);
    EXPECT_TRUE(Prefs::GetBool("GrasslandCleared"));
    // Clearing a world counts as reaching all of its waves.
    EXPECT_EQ(Prefs::GetInt("GrasslandBestScore"), int(loop.Waves.size()));
    EXPECT_FALSE(loop.ClearedOnce());
}

TEST_F(TablesTest, UnitsWearTheSkinThatTheWorldGivesTheirTeam) {
    QXWorldSelectorUI::CurrentWaveConfig = std::make_shared<QXWaveConfig>(QXWaveConfig{
        .PlayerHeroSkinType = QXHeroSkinType::Player_Space, .EnemyHeroSkinType = QXHeroSkinType::Enemy_Glass});
    const QXSoldierVisualsConfig& visuals = Tables::SoldierVisuals();
    // The skin forms the last part of the sprite's name, after the unit and its level, so each
    // skin needs art under exactly that name.
    EXPECT_EQ(visuals.GetHeadVisual(QXTeam::Enemy, Scout, 2).Name(), "kitbag/art/heroes/head@Scout@level2@Enemy_Glass");
    EXPECT_THAT(visuals.GetTorsoVisual(QXTeam::Player, Scout, 0).Name(), testing::EndsWith("Player_Space"));
}

TEST_F(TablesTest, LevelRulesWidenOnlyForCellTiles) {
    using Rules = QXPlaceableLevelRules;
    // Cell tiles have levels 0 to 6, the others here end at 3. A level out of range is moved to
    // the nearest end: -1 becomes 0 and 5 becomes 3.
    EXPECT_THAT(Rules::ValidLevels(QXPlaceableName::Cell), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Rules::Clamp(QXPlaceableName::M4, -1), 0);
    EXPECT_EQ(Rules::Clamp(QXPlaceableName::M4, 5), 3);
    EXPECT_EQ(Rules::Clamp(QXPlaceableName::Tank, 5), 3);
}

TEST_F(TablesTest, ASquadIsReadFromItsSentence) {
    // The sentence gives the count, the soldier and its level, the weapon and its level, and the
    // pause. It does not mention a team, which is then the enemy's.
    const auto squad = FromJson<QXSquadData>(R"("3 x Scout 1 with MP5 2, wait 2.5")");
    EXPECT_EQ(std::tuple(squad.Count, squad.Data.SoldierType, squad.Data.SoldierLevel, squad.Duration),
              std::tuple(3, Scout, 1, 2.5f));
    EXPECT_EQ(std::tuple(squad.Data.Team, squad.Data.WeaponType, squad.Data.WeaponLevel),
              std::tuple(QXTeam::Enemy, MP5, 2));
}

// Handed to the matcher below, which calls it and inspects what it throws. Errors in the units
// file also have to surface through these two calls.
void LoadTables() {
    Tables::Weapons();
    Tables::Worlds();
}

TEST_F(TablesTest, BrokenContentIsNamedByFileAndPlace) {
    struct Case {
        const char *File, *From, *To, *Message;
    };
    // Each row swaps one piece of text in a real file for a broken one. The text in From must
    // occur in that file; if the content changes and it no longer does, nothing breaks and the
    // case fails for want of an exception.
    const Case cases[] = {
        {"worlds/00.json", "with Knife", "with Knif", "00.json: Waves[0].Squads[0]: unknown placeable \"Knif\""},
        {"worlds/00.json", "with Knife", "with Knife 4", "Knife has no level 4"},
        {"worlds/00.json", "1 x Soldier", "one x Soldier", "expected a squad"},
        {"worlds/00.json", "[\"Knife\"", "[\"Tank\"", "RegularBuyConfig[0][0]: Tank: Only enemies"},
        {"worlds/03.json", "\"ConfigID\": \"", "\"ConfigID\": \"Lost", "unknown equipment \"Lost"},
        {"worlds/01.json", "Redrock", "Grassland", "01.json: another world has this WorldName"},
        {"weapons.json", "\"Knife\"", "\"Knive\"", "weapons.json: Knife is missing"},
        {"weapons.json", "\"Damage\": [", "\"Damage\": [1, ", "Damage: expected "},
        {"units.json", "\"3\"", "\"4\"", "lacks level 3"},
    };
    for (const Case& broken : cases) {
        const std::string path = std::string("kitbag/") + broken.File;
        const std::string sound = Content::ReadText(path);
        WriteContent(path, ReplaceAll(sound, broken.From, broken.To));
        // Registers the tables anew so that they are read from the changed file and not kept from
        // the previous case.
        Tables::Register();
        EXPECT_THAT(LoadTables, testing::ThrowsMessage<RecordError>(testing::HasSubstr(broken.Message)));
        // Puts the good text back, so that the next case has a single fault and its message cannot
        // be hidden by this one.
        WriteContent(path, sound);
    }
}

} // namespace
} // namespace Kitbag
