/*
 * Checks how modifiers change a single stat, then how effects carry such modifiers to registered
 * holders. The first tests drive FixedStat and LevelStat directly. The later ones build small
 * trees of holders, add or remove effects through EffectsSystem and read the resulting damage.
 * EffectsSystem is called through static functions, so its effects are not tied to one Unit.
 */
#include "engine/core/Record.h"
#include "framework/formulas/ParseException.h"
#include "framework/stats/EffectsSystem.h"
#include "framework/stats/FixedStat.h"
#include "framework/stats/LevelStat.h"

#include <gtest/gtest.h>

namespace Drune {
namespace {

std::shared_ptr<Modifier> Change(Modifier::Type type, double amount) {
    return std::make_shared<Modifier>(Modifier{"Damage", amount, type, {}});
}

std::shared_ptr<Effect> Bonus(double amount) {
    auto effect = std::make_shared<Effect>();
    effect->modifiers = {Change(Modifier::Type::Fixed, amount)};
    return effect;
}

struct Unit : IStatsHolder {
    explicit Unit(const Unit* parent = nullptr, bool applyImmediate = true) {
        EffectsSystem::RegisterContext(*this, parent, applyImmediate);
    }

    // The id "Damage" is the one Change puts into its modifiers, so a Bonus raises Damage and
    // leaves Range alone.
    void ListStats(StatList& stats) override { stats("Damage", Damage)("Range", Range); }
    bool Compatible(const Effect&) const override { return !IsImmune; }

    FixedStat Damage;
    // With an empty table the value comes from the formula alone, so Range equals the level.
    LevelStat Range{{}, "level"};
    bool IsImmune = false;
};

TEST(StatTest, TheLastSetComesFirstThenSumsThenProducts) {
    using enum Modifier::Type;
    FixedStat stat(10);
    for (const auto& modifier :
         {Change(Set, 7), Change(Fixed, 5), Change(Multiplier, 2), Change(Set, 3), Change(Fixed, 1)})
        stat.AddModifier(modifier, false);
    // The later Set wins over the 7, the sums follow and the product comes last: (3 + 5 + 1) * 2 =
    // 18, whatever the order of adding.
    EXPECT_EQ(stat.Value(), 18);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(FixedStat(2.5).IntValue(), 2);
    EXPECT_EQ(FixedStat(3.5).IntValue(), 4);
}

TEST(StatTest, AModifierAddedTwiceAndRemovedOnceIsStillFollowed) {
    FixedStat stat;
    const auto modifier = Change(Modifier::Type::Fixed, 1);
    std::vector<double> seen;
    stat.StatChanged.Subscribe(nullptr, [&](double, double current) { seen.push_back(current); });
    stat.AddModifier(modifier);
    stat.AddModifier(modifier);
    stat.RemoveModifier(modifier);
    modifier->ChangeAmount(5);
    modifier->ChangeAmount(5);
    stat.RemoveModifier(modifier);
    stat.RemoveModifier(modifier);
    modifier->ChangeAmount(6);
    // Two copies count as 2 and one removal leaves 1. After the 0 nothing more arrives: neither
    // removing an absent modifier nor changing one that has left is reported.
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 1, 5, 5, 0}));
}

TEST(StatTest, LevelsComeFromTheTableThenFromTheFormula) {
    // Level 3 lies halfway between the table's 10 and 50, hence 30. Past the table the formula
    // starts from its last row: level 7 gives 50 * 2 + 7 - 5 = 102. Level 20 is held at the
    // maximum of 9, which gives 104.
    LevelStat stat({{1, 10}, {5, 50}}, "lastValue * 2 + level - lastLevel", 9);
    for (const auto& [level, value] : {std::pair(-1, 0), {0, 0}, {3, 30}, {5, 50}, {7, 102}, {20, 104}})
        EXPECT_EQ(stat.GetValueForLevel(level), value) << level;
    stat.SetLevel(3);
    // Level 10 is above the maximum and is ignored rather than clamped: the value below is still
    // that of level 3, 30 + 1.
    stat.SetLevel(10);
    stat.AddModifier(Change(Modifier::Type::Fixed, 1));
    EXPECT_EQ(stat.GetValueForLevel(5), 51);
    EXPECT_EQ(stat.Value(), 31);
    EXPECT_EQ(LevelStat(stat).Value(), 0) << "a copy has neither the level nor the modifiers";
}

TEST(StatTest, FaultyDataIsReported) {
    LevelStat stat({{0, 1}}, "2 *");
    // Level 0 is in the table, so the broken formula is not needed yet.
    EXPECT_EQ(stat.Value(), 1);
    EXPECT_THROW(stat.SetLevel(1), ParseException);
    // The failed SetLevel has still moved the stat off level 0, so reading it throws as well.
    EXPECT_THROW(stat.Value(), ParseException);
    // Loading is stricter than construction: a bad formula is refused at once, and so are levels
    // out of ascending order.
    EXPECT_THROW(FromJson<LevelStat>(R"({"Formula": "2 *"})"), RecordError);
    EXPECT_THROW(FromJson<LevelStat>(R"({"Levels": [{"Level": 2, "Value": 1}, {"Level": 1, "Value": 1}]})"),
                 RecordError);
}

TEST(EffectsTest, EffectsFlowDownTheTree) {
    const auto global = Bonus(1);
    EffectsSystem::AddEffect(global);
    EffectsSystem::AddEffect(global);
    Unit hero, weapon(&hero), late(nullptr, false);
    EffectsSystem::AddEffect(global, &weapon);
    const auto damages = [&] { return std::vector{hero.Damage.Value(), weapon.Damage.Value(), late.Damage.Value()}; };
    // The second add of the same effect changes nothing, so hero has 1. Weapon has 2 because the
    // effect reaches it through hero and again as a direct target. Late was registered without
    // taking up the effects already present.
    EXPECT_EQ(damages(), (std::vector<double>{1, 2, 0}));

    hero.IsImmune = true;
    EffectsSystem::AddEffect(Bonus(10));
    EffectsSystem::RemoveEffect(global);
    // An immune hero also shields its child, so the 10 reaches late alone. Removing the global
    // effect leaves the copy aimed at weapon, hence its 1.
    EXPECT_EQ(damages(), (std::vector<double>{0, 1, 10}));

    weapon.SetLevel(3);
    EXPECT_EQ(weapon.Range.Value(), 3);
    EXPECT_THROW(EffectsSystem::RegisterContext(hero), std::invalid_argument);
    EffectsSystem::Clear(true);
    EXPECT_EQ(damages(), (std::vector<double>{0, 0, 0}));
}

TEST(EffectsTest, HoldersThatLeftAreOutOfReach) {
    auto hero = std::make_unique<Unit>();
    Unit kept(hero.get()), other, dropped(&other);
    EffectsSystem::AddEffect(Bonus(1));
    hero.reset();
    EffectsSystem::Unregister(other, false);
    for (const Unit* target : std::initializer_list<const Unit*>{nullptr, &kept, &dropped})
        EffectsSystem::AddEffect(Bonus(10), target);
    // The three adds use separate effects, so kept got exactly one of them: 1 + 10. Dropped got
    // none, not even the one aimed at it, because its parent was unregistered; the earlier 1
    // stays.
    EXPECT_EQ(kept.Damage.Value(), 11);
    EXPECT_EQ(dropped.Damage.Value(), 1);
}

} // namespace

} // namespace Drune
