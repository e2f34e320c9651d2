/*
 * Exercises the Viking's throws, ammunition, healing and stat lookup in a simulated fight. A test
 * usually spawns enemies, then calls OnAttackMoment for a single throw or StartAttackSequence for
 * the loop, and lets RunSeconds carry the axes to their targets. ExpectedHealth falls when an axe
 * is thrown and CurrentHealth when it lands, so checks before and after RunSeconds see different
 * numbers. Food and ammunition are static counts of PlayerViking, and Raise changes stats through
 * the shared EffectsSystem.
 */
#include "CombatTest.h"

#include "framework/stats/Effect.h"

namespace _Fishing {
namespace {

using VikingTest = CombatTest;

// Builds an effect with a single modifier and fills it in completely before AddEffect receives it.
// The stat's id serves both as the effect's name and as the modifier's target.
std::shared_ptr<Effect> Raise(const char* stat, double amount, Modifier::Type type = Modifier::Type::Fixed) {
    auto effect = std::make_shared<Effect>();
    effect->name = stat;
    effect->modifiers.push_back(std::make_shared<Modifier>());
    effect->modifiers.back()->statId = stat;
    effect->modifiers.back()->amount = amount;
    effect->modifiers.back()->type = type;
    EffectsSystem::AddEffect(effect);
    return effect;
}

TEST_F(VikingTest, ALevelStartsWithItsFoodAndNoAmmunition) {
    EXPECT_EQ(PlayerViking::FoodCount(), 20.f);
    EXPECT_EQ(PlayerViking::AmmoCount(), 0.f);
}

// An axe takes 30 health here. Two axes bring the near enemy from 50 to -10, so the third goes to
// the far one and leaves it 70 of its 100, although the far enemy was spawned first.
TEST_F(VikingTest, AThrowTakesTheNearestEnemiesAndSendsNoMoreThanTheyNeed) {
    Enemy& far = Spawn(9.f, 100.f);
    Enemy& near = Spawn(4.f, 50.f);
    // A fixed 2 on top of the one axe of a plain throw makes three.
    Raise(PlayerViking::MultipleShotId, 2.0);
    // The direct call throws although the ammunition is 0; waiting for ammunition belongs to the
    // loop.
    Viking().OnAttackMoment(1);
    EXPECT_EQ(AxesInFlight(), 3);
    EXPECT_FLOAT_EQ(near.ExpectedHealth, -10.f);
    EXPECT_FLOAT_EQ(far.ExpectedHealth, 70.f);

    RunSeconds(1.f);
    EXPECT_EQ(AxesInFlight(), 0);
    EXPECT_TRUE(near.IsDead());
    EXPECT_FLOAT_EQ(far.CurrentHealth, 70.f);
}

// Halves go to the even neighbour: 2.5 gives 2 axes and 3.5 gives 4, where plain rounding up would
// give 3 and 4.
TEST_F(VikingTest, AxesAThrowAreRoundedHalfToEven) {
    struct Case {
        double Shots;
        int Axes;
    };
    for (const Case& c : {Case{2.5, 2}, {3.5, 4}, {1.0, 1}}) {
        // With 10000 health the enemy needs more axes than any case throws, so the rounding alone
        // decides the count.
        Spawn(5.f, 10000.f);
        Viking().MultipleShot.UpdateBaseValue(c.Shots);
        Viking().OnAttackMoment(-1);
        EXPECT_EQ(AxesInFlight(), c.Axes) << c.Shots;
        // Lets the axes land, so that the next case counts from zero.
        RunSeconds(1.f);
    }
}

// The plain axe deals 30 and heals a tenth of it, from 50 to 53. The bonus axe lowers
// ExpectedHealth by the same 30, from 970 to 940, but lands for 60, which leaves 910 and heals 6
// more, to 59.
TEST_F(VikingTest, ABonusAxeCountsPlainDamageDealsDoubleAndHealsByWhatItDealt) {
    Enemy& goblin = Spawn(3.f, 1000.f);
    Viking().Lifesteal.UpdateBaseValue(0.1);
    Viking().SetCurrentHealth(50.f);
    Viking().OnAttackMoment(1);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(Viking().CurrentHealth(), 53.f);
    EXPECT_FLOAT_EQ(goblin.CurrentHealth, 970.f);

    Viking().AcquireFishBonus(FishBonus::Fire);
    // None is accepted without an error but adds nothing to the queue, hence the size of 1.
    Viking().AcquireFishBonus(FishBonus::None);
    ASSERT_EQ(Viking().FishBonuses().size(), 1u);
    Viking().OnAttackMoment(1);
    // The bonus leaves the queue at the throw, before its axe has landed.
    EXPECT_TRUE(Viking().FishBonuses().empty());
    EXPECT_FLOAT_EQ(goblin.ExpectedHealth, 940.f);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(goblin.CurrentHealth, 910.f);
    EXPECT_FLOAT_EQ(Viking().CurrentHealth(), 59.f);
    EXPECT_EQ(CountLogged("Fireball"), 1);
}

TEST_F(VikingTest, AnUnknownBonusIsRefusedBeforeItReachesTheQueue) {
    EXPECT_THROW(Viking().AcquireFishBonus(FishBonus(99)), std::invalid_argument);
    EXPECT_TRUE(Viking().FishBonuses().empty());
}

// With no ammunition the loop warns once in three seconds and keeps waiting. Once there is some,
// it goes on without a second StartAttackSequence.
TEST_F(VikingTest, TheLoopSpendsOneAmmunitionAThrowAndWaitsForMore) {
    Spawn(6.f, 10000.f);
    Viking().StartAttackSequence();
    RunSeconds(3.f);
    EXPECT_EQ(AxesInFlight(), 0);
    EXPECT_EQ(CountLogged("AmmoWarning"), 1);

    Viking().MultipleShot.UpdateBaseValue(3.0);
    PlayerViking::SetAmmoCount(2.f);
    RunSeconds(3.f);
    EXPECT_EQ(PlayerViking::AmmoCount(), 0.f);
    // Two throws of three axes make six sounds, while the ammunition falls by one a throw and not
    // by one an axe.
    EXPECT_EQ(CountLogged("FishboneThrow"), 6);
}

TEST_F(VikingTest, ItThrowsNothingWhileNoEnemyNeedsKilling) {
    // The enemy still has its 20 health, but an ExpectedHealth of 0 means that axes already on
    // their way would finish it.
    Spawn(6.f, 20.f).ExpectedHealth = 0.f;
    PlayerViking::SetAmmoCount(5.f);
    Viking().StartAttackSequence();
    RunSeconds(3.f);
    EXPECT_EQ(PlayerViking::AmmoCount(), 5.f);
}

// The update itself divides the pause by the new value, even if that value was set before: 1 /
// 1.25 = 0.8, then 0.8 / 1.25 = 0.64. Dividing by 2 would give 0.32, and the floor takes its
// place.
TEST_F(VikingTest, EachRiseOfTheAttackSpeedDividesThePauseDownToItsFloor) {
    Viking().PauseBetweenAttacks = 1.f;
    Viking().AttackSpeed.UpdateBaseValue(1.25);
    EXPECT_FLOAT_EQ(Viking().PauseBetweenAttacks, 0.8f);
    Viking().AttackSpeed.UpdateBaseValue(1.25);
    EXPECT_FLOAT_EQ(Viking().PauseBetweenAttacks, 0.64f);
    Viking().AttackSpeed.UpdateBaseValue(2.0);
    EXPECT_FLOAT_EQ(Viking().PauseBetweenAttacks, PlayerViking::MinPauseBetweenAttacks);
    // A zero must leave the pause alone, since dividing by it would give no usable pause.
    Viking().AttackSpeed.UpdateBaseValue(0.0);
    EXPECT_FLOAT_EQ(Viking().PauseBetweenAttacks, PlayerViking::MinPauseBetweenAttacks);
}

TEST_F(VikingTest, ADeadVikingIgnoresHitsAndHealingAndNeverThrows) {
    Spawn(6.f, 10000.f);
    // Ammunition and a living target are both at hand, so death is the one thing left to hold back
    // the throws.
    PlayerViking::SetAmmoCount(10.f);
    Viking().TakeDamage(Viking().CurrentHealth());
    EXPECT_TRUE(Viking().IsDead());
    Viking().TakeDamage(5.f);
    Viking().GetHealed(50.f);
    EXPECT_FLOAT_EQ(Viking().CurrentHealth(), 0.f);

    Viking().StartAttackSequence();
    Viking().OnAttackMoment(1);
    RunSeconds(3.f);
    EXPECT_EQ(AxesInFlight(), 0);
    EXPECT_EQ(PlayerViking::AmmoCount(), 10.f);
}

TEST_F(VikingTest, HealingStopsAtTheMaximumAndAtFullHealthShowsNothing) {
    Viking().SetCurrentHealth(90.f);
    Viking().GetHealed(25.f);
    EXPECT_FLOAT_EQ(Viking().CurrentHealth(), 100.f);
    // Counts the labels in the whole scene, so a number popping up anywhere for the second heal
    // would show as a difference.
    const auto shown = [] { return Scenes::Root().GetAllInChildren<Label>().size(); };
    const std::size_t before = shown();
    Viking().GetHealed(25.f);
    EXPECT_EQ(shown(), before);
}

TEST_F(VikingTest, StatsAreFoundByTheirIdsAndAnyOtherNameIsRefused) {
    // Comparing addresses proves that GetStat hands out the member itself; a change made through a
    // copy would be lost.
    EXPECT_EQ(&Viking().GetStat("VikingLifesteal"), &Viking().Lifesteal);
    EXPECT_EQ(&Viking().GetStat("VikingMultipleShot"), &Viking().MultipleShot);
    try {
        Viking().GetStat("FoodMultiplier");
        // Reached if GetStat does not throw; it fails the test and returns at once.
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("effectName"), std::string::npos);
    }
    Raise(PlayerViking::FoodMultiplierId, 2.0, Modifier::Type::Multiplier);
    EXPECT_DOUBLE_EQ(Viking().FoodMultiplier.Value(), 2.0);
}

} // namespace
} // namespace _Fishing
