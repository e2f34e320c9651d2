/*
 * Checks what the lake puts in the hook's way: which fish a biome draws in place of an ordinary
 * one, how items are spread over spawn points, and what an item pays when the hook touches it. The
 * rare fish are told apart by the names of their prototypes, and the draw is passed in as a
 * number, so nothing depends on chance. The item tests use a bare trigger as the hook, which is
 * enough because items look only at the layer of what enters them.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/lake/BaseCollectible.h"
#include "games/fishing/lake/Biome.h"
#include "games/fishing/lake/CollectibleManager.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/viking/PlayerViking.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace _Fishing {
namespace {

// Items are told to react to this layer, and the bare hook is put on it.
constexpr int HookLayer = 9;

Fish& Named(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Fish>();
}

// Builds any item type behind a template of the common base, as the manager expects. Each instance
// gets its own trigger and the hook's layer, without which the hook's touch would go unnoticed.
template <class Item>
Template<BaseCollectible> ItemTemplate() {
    return [](SceneObject& parent) -> BaseCollectible& {
        SceneObject& root = parent.AddChild("Item");
        Item& item = root.Add<Item>();
        item._hookLayer = {HookLayer};
        root.Add<SphereCollider>(0.5f).IsTrigger = true;
        return item;
    };
}

class LakeTest : public EngineTest {
protected:
    const std::string& NameOf(const Template<Fish>& fish) { return fish.Prototype().Object().Name(); }

    /// A bare hook's trigger at that place, on the hook's layer.
    SceneObject& HookAt(Vec3 at) {
        SceneObject& hook = NewObject("Hook");
        hook.SetLayer(HookLayer);
        hook.SetPosition(at);
        hook.Add<SphereCollider>(0.5f).IsTrigger = true;
        return hook;
    }
};

// The rare map's chances are cumulative thresholds over the entries sorted by chance: with 0.05 and 0.2 the first comes
// at 5 %, the second at 15 %, an ordinary fish at 80 %.
TEST_F(LakeTest, AReplacementIsTheFirstRareFishWhoseChanceCoversTheDraw) {
    Biome* biome = nullptr;
    BuildTree([&] {
        biome = &NewObject("Biome").Add<Biome>();
        biome->FishTemplates = {Template<Fish>([](SceneObject& parent) -> Fish& { return Named(parent, "Cod"); })};
        biome->RareFishSpawnMap = {
            {Template<Fish>([](SceneObject& parent) -> Fish& { return Named(parent, "Snow"); }), 0.2f},
            {Template<Fish>([](SceneObject& parent) -> Fish& { return Named(parent, "Fire"); }), 0.05f},
            {Template<Fish>([](SceneObject& parent) -> Fish& { return Named(parent, "Toxic"); }), 1.f}};
    });
    RunFrames();
    // The entries above are written out of order, so these cases also test the sorting. A draw
    // equal to a threshold still belongs to it: 0.05 gives Fire, 0.06 is beyond it and gives Snow,
    // and 0.21 is beyond 0.2 and falls to Toxic.
    const std::vector<std::pair<float, std::string>> cases{{0.f, "Fire"},  {0.05f, "Fire"},  {0.06f, "Snow"},
                                                           {0.2f, "Snow"}, {0.21f, "Toxic"}, {1.f, "Toxic"}};
    for (const auto& [draw, expected] : cases)
        EXPECT_EQ(NameOf(biome->PickReplacement(draw)), expected) << draw;
    // Toxic is last both as written and when sorted by chance. Without it nothing covers 0.21, so
    // the biome's ordinary fish is the answer.
    biome->RareFishSpawnMap.pop_back();
    EXPECT_EQ(NameOf(biome->PickReplacement(0.21f)), "Cod");
}

// Drawing more distinct points than there are would never end.
TEST_F(LakeTest, MoreItemsThanSpawnPointsFillEveryPointOnce) {
    CollectibleManager* items = nullptr;
    BuildTree([&] {
        items = &NewObject("Items").Add<CollectibleManager>();
        items->_collectibleTemplates = {ItemTemplate<FoodCollectible>()};
        for (const float depth : {-5.f, -9.f})
            items->_collectibleSpawns.emplace_back(NewObject("Point").AddChild("At", {0.f, depth, 0.f}));
        // Both ends of the range are 3, so the count is certain to exceed the two points.
        items->_collectibleCount = {3, 3};
    });
    RunFrames();
    ASSERT_EQ(items->SpawnedCollectibles().size(), 2u);
    EXPECT_NE(items->SpawnedCollectibles()[0]->Object().Position(),
              items->SpawnedCollectibles()[1]->Object().Position());
    EXPECT_EQ(CountLogged("only 2 spawn points"), 1);
    // Raising the reset must leave two items in the scene, not a second set on top of the first.
    Hook::OnHookReset.Raise();
    RunFrames();
    EXPECT_EQ(Scenes::FindAll<FoodCollectible>().size(), 2u);
}

TEST_F(LakeTest, AnItemPaysItsAmountOnceAndFoodIsNotMultiplied) {
    BuildTree([&] {
        PlayerViking& viking = NewObject("Viking").Add<PlayerViking>();
        viking.FoodMultiplier.UpdateBaseValue(2.0);
        ItemTemplate<FoodCollectible>().InstantiateAt({0.f, -5.f, 0.f});
        ItemTemplate<AmmoCollectible>().InstantiateAt({3.f, -5.f, 0.f});
    });
    RunFrames();
    // The counts are static, so the payments are measured against what was there before.
    const float food = PlayerViking::FoodCount();
    const float ammo = PlayerViking::AmmoCount();
    SceneObject& hook = HookAt({0.f, -5.f, 0.f});
    RunFrames(3);
    hook.SetPosition({3.f, -5.f, 0.f});
    RunFrames(3);
    // The hook returns to the first item's place, where nothing must be left to pay a second time.
    hook.SetPosition({0.f, -5.f, 0.f});
    RunFrames(3);
    // The food item adds its plain 10 even though the multiplier is 2.
    EXPECT_EQ(PlayerViking::FoodCount(), food + 10.f);
    EXPECT_EQ(PlayerViking::AmmoCount(), ammo + 20.f);
    EXPECT_TRUE(Scenes::FindAll<BaseCollectible>().empty());
}

} // namespace
} // namespace _Fishing
