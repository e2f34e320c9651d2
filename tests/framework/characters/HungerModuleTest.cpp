/*
 * Checks how a character uses up its food and which foods it knows. Meals add cycles and an effect
 * on the maximum hit points, hunger takes cycles away, and a check that runs with the frames turns
 * an empty ration into hunger.
 */
#include "CharacterFixture.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {
namespace {

TEST_F(CharacterTest, ARationLastsItsCyclesAndOnlyTheLastMealIsWithdrawn) {
    const auto [main, allegiance, health, hunger, movement] = AddCharacter();
    main->RegisterToEffectsContext(nullptr);
    EXPECT_FALSE(hunger->IsHungry());
    EXPECT_EQ(hunger->CurrentCycleCount(), 5);

    // Taking 7 from 5 cycles stops at 0, not at -2.
    hunger->GetHungry(7);
    RunFrames(2);
    EXPECT_TRUE(hunger->IsHungry());
    EXPECT_EQ(hunger->CurrentCycleCount(), 0);

    hunger->OnEatFood(Bonus("MaxHP", 10.0));
    // Two meals of 5 cycles make 10, and both effects count: 50 + 10 + 100 = 160.
    hunger->OnEatFood(Bonus("MaxHP", 100.0));
    RunFrames(2);
    EXPECT_EQ(hunger->CurrentCycleCount(), 10);
    EXPECT_FALSE(hunger->IsHungry());
    EXPECT_EQ(health->GetMaxHP(), 160.f);

    hunger->GetHungry(20);
    EXPECT_FALSE(hunger->IsHungry()) << "until the next check";
    RunFrames(2);
    EXPECT_TRUE(hunger->IsHungry());
    // Of the 160, the 100 of the last meal goes and the 10 of the first remains.
    EXPECT_EQ(health->GetMaxHP(), 60.f) << "the first meal's effect stays";
    EXPECT_EQ(hunger->currentRationEffect, nullptr);

    hunger->Dispose();
    hunger->OnEatFood(nullptr);
    // A meal's 5 cycles are used up at once, which a check still running would report as hunger.
    hunger->GetHungry(5);
    RunFrames(2);
    EXPECT_FALSE(hunger->IsHungry()) << "a disposed module no longer checks";
}

TEST_F(CharacterTest, FoodsAreLookedUpByTheirConfigs) {
    Assets::Register<ResourceSystem::ResourceConfig>("Resources/Bread",
                                                     [] { return ResourceSystem::ResourceConfig(); });
    Assets::Register<ResourceSystem::ResourceConfig>("Resources/Stone",
                                                     [] { return ResourceSystem::ResourceConfig(); });
    HungerModule& hunger = *AddCharacter().hunger;
    hunger._foodCyclePoints = {{ResourceSystem::ResourceConfigRef("Resources/Bread"), 3}};
    auto* bread = Assets::Find<ResourceSystem::ResourceConfig>("Resources/Bread");
    EXPECT_EQ(hunger.AllFoods(), std::vector{bread});
    EXPECT_EQ(hunger.GetFoodCyclePoint(*bread), 3);
    // Stone is a registered config without an entry in the cycle points, so it counts as 0 and is
    // no error.
    EXPECT_EQ(hunger.GetFoodCyclePoint(*Assets::Find<ResourceSystem::ResourceConfig>("Resources/Stone")), 0);
}

} // namespace
} // namespace Drune
