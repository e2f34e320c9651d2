/*
 * Checks how items enter an inventory, get equipped, survive a relaunch and drop from the dead. A
 * relaunch is played by destroying the character and building another with the same id, so that
 * the store is all that links the two. Tests compare the stored JSON text exactly, which ties them
 * to its field order and to the numbers of the rarities. Pickups are either placed on a hero who
 * takes them by touch or dropped by a dying foe.
 */
#include "ItemFixture.h"
#include "engine/store/Store.h"
#include "framework/characters/ItemSystem.h"

namespace Drune {
namespace {

// Begins with the character's id, so it fits just the heroes built with the default id of
// AddPicker.
constexpr const char* HeroKey = "hero:InventoryModule:EquipableItems";

/// A pickup that holds a bow, and a spawner that drops such pickups.
class ItemInventoryTest : public ItemTest {
protected:
    static SceneObject& AddPickup(SceneObject& parent) {
        SceneObject& pickup = parent.AddChild("Pickup");
        pickup.Add<SphereCollider>(0.5f).IsTrigger = true;
        auto& pickable = pickup.Add<PickableEquipableItem>();
        // One candidate, so whatever way the pickup chooses, it holds a bow.
        pickable._randomList = {{EquipableItemConfig::GetFromName("Bow"), Template<>()}};
        pickable._predefinedItems = pickable._randomList;
        pickable._rarityWeights = {{EquipmentRarity::Normal, 1.f}, {EquipmentRarity::Epic, 1.f}};
        return pickup;
    }

    /// A hero who picks up what it touches, with a second collider.
    static Fighter AddPicker(const std::string& id = "hero", std::vector<std::shared_ptr<EquipableItem>> owned = {}) {
        // The picker needs the inventory as its target, which is already on the object at this
        // point. The box comes on top of the fighter's own sphere, so one pickup is touched twice.
        return AddFighter("Hero", Vec3(0.f), id, std::move(owned), [](SceneObject& object) {
            object.Add<EquipableItemPicker>().pickTo = object.Get<ItemInventoryModule>();
            object.Add<BoxCollider>();
        });
    }

    // Leaves the store alone. The frame lets the destruction take effect before a successor with
    // the same id is built.
    void Relaunch(const Fighter& fighter) {
        Destroy(fighter.main->Object());
        RunFrames();
    }

    static std::string Stored() { return Store::GetString(HeroKey); }
};

TEST_F(ItemInventoryTest, APickedUpWeaponIsStoredEquippedAndInHandAfterARelaunch) {
    const Fighter hero = AddPicker();
    // An empty inventory is written out as an empty list; the default sword is not part of it.
    EXPECT_EQ(Stored(), "[]");
    const Ref<PickableEquipableItem> pickup = Template<>(AddPickup).Instantiate().Get<PickableEquipableItem>();
    // Gives a Divine bow, stored as rarity 5, although the pickup's weights list just Normal and
    // Epic.
    pickup->SelectItemAt(0);
    RunFrames(3);
    EXPECT_FALSE(pickup) << "taken";
    ASSERT_EQ(hero.items->GetAllInventoryItems().size(), 1u) << "two colliders, one pickup";
    EXPECT_EQ(Weapon(hero), "Bow");
    EXPECT_EQ(Stored(), R"([{"ConfigID":"Bow","Level":1,"Rarity":5,"Equipped":true}])");

    Relaunch(hero);
    // Given no items of its own, so the bow can come only from the store.
    const Fighter again = AddPicker();
    EXPECT_EQ(Weapon(again), "Bow");
    EXPECT_NE(again.main->Object().Find("Hand/Bow"), nullptr);
    EXPECT_EQ(again.items->GetAllInventoryItems().front()->State.Rarity, EquipmentRarity::Divine);
}

// A default item does not count as filling a category: the test above swaps the default sword for
// a bow, while here an owned bow keeps its place against a sword.
TEST_F(ItemInventoryTest, APickedUpItemIsEquippedOnlyWhenItsCategoryIsBare) {
    const Fighter hero = AddPicker("hero", {Item("Bow", true)});
    hero.items->AddItem(Item("Sword"), true);
    hero.items->AddItem(Item("Armour"), true);
    EXPECT_EQ(Weapon(hero), "Bow");
    EXPECT_TRUE(hero.items->GetAllInventoryItems().back()->State.Equipped);
    // The bow and the armour; the sword is owned but not worn.
    EXPECT_EQ(hero.items->GetEquippedItems().size(), 2u);

    // A character with an inventory but no equipment keeps what it picks up.
    ItemInventoryModule* items = nullptr;
    // Has no EquipmentModule, so the request to equip must be passed over without losing the item.
    Lifecycle::Build([&] {
        SceneObject& crate = NewObject("Crate");
        items = &crate.Add<ItemInventoryModule>();
        crate.Add<CharacterMain>().CharacterID = "crate";
    });
    items->AddItem(Item("Bow"), true);
    EXPECT_EQ(items->GetAllInventoryItems().size(), 1u);
    EXPECT_FALSE(items->GetAllInventoryItems().front()->State.Equipped);
}

TEST_F(ItemInventoryTest, AWeaponPutAwayForAToolIsStoredAsWorn) {
    const Fighter hero = AddPicker("hero", {Item("Bow", true)});
    hero.equipment->PickUpTool("Axe");
    EXPECT_EQ(Weapon(hero), "Axe");
    // The slot holds the axe, but the record still marks the bow as worn, or the hero would come
    // back without it.
    EXPECT_EQ(Stored(), R"([{"ConfigID":"Bow","Level":1,"Rarity":0,"Equipped":true}])");

    // Killed mid-harvest, before the tool is put away.
    Relaunch(hero);
    EXPECT_EQ(Weapon(AddPicker()), "Bow");
}

TEST_F(ItemInventoryTest, StoredItemsReplaceTheAuthoredOnesAndBadRecordsAreKeptAside) {
    struct Case {
        const char* name;
        std::string stored;
        std::string weapon;
        // What must be found under the "-unreadable" key: the whole original text, including
        // records that could still be used.
        std::string kept;
        // In the last case Spear is dropped and Armour is written back with level 1 and rarity 0,
        // the values for fields its record lacks.
        std::string after;
    } cases[] = {
        {"nothing stored", "", "Bow", "", R"([{"ConfigID":"Bow","Level":1,"Rarity":0,"Equipped":true}])"},
        {"a stored sword", R"([{"ConfigID":"Sword","Level":3,"Rarity":2,"Equipped":true}])", "Sword", "",
         R"([{"ConfigID":"Sword","Level":3,"Rarity":2,"Equipped":true}])"},
        {"a damaged record", "[{\"ConfigID\":", "Bow",
         "[{\"ConfigID\":", R"([{"ConfigID":"Bow","Level":1,"Rarity":0,"Equipped":true}])"},
        {"an item that is gone", R"([{"ConfigID":"Spear","Equipped":true},{"ConfigID":"Armour","Equipped":true}])",
         "Sword", R"([{"ConfigID":"Spear","Equipped":true},{"ConfigID":"Armour","Equipped":true}])",
         R"([{"ConfigID":"Armour","Level":1,"Rarity":0,"Equipped":true}])"},
    };
    for (const Case& c : cases) {
        // Also clears what an earlier case set aside, which would otherwise show up as kept here.
        Store::DeleteAll();
        // For the first case the key must be absent, not present with an empty text.
        if (!c.stored.empty())
            Store::SetString(HeroKey, c.stored);
        const Fighter hero = AddPicker("hero", {Item("Bow", true)});
        EXPECT_EQ(Weapon(hero), c.weapon) << c.name;
        EXPECT_EQ(Store::GetString(std::string(HeroKey) + "-unreadable"), c.kept) << c.name;
        EXPECT_EQ(Stored(), c.after) << c.name;
        Relaunch(hero);
    }
    // Counted over all four cases, so the two good ones must log neither message.
    EXPECT_EQ(CountLogged("cannot be read; using the authored items"), 1);
    EXPECT_EQ(CountLogged("names items that no longer exist"), 1);

    const Fighter nameless = AddPicker("", {Item("Bow", true)});
    nameless.items->AddItem(Item("Armour"), true);
    // Without an id the key would start with the colon, and nameless characters would share one
    // record.
    EXPECT_EQ(Store::All().count(":InventoryModule:EquipableItems"), 0u);
}

TEST_F(ItemInventoryTest, TheEndOfADeathLeavesThePickupsOfTheSpawner) {
    struct Case {
        int min, max;
        float chance;
        // The minimum falls whatever the chance, which decides on the drops above it: from 0 to 3,
        // a chance of 1 gives 3 and a chance of 0 gives none.
        std::size_t least, most;
    } cases[] = {{1, 1, 0.2f, 1, 1}, {2, 5, 0.2f, 2, 5}, {0, 3, 1.f, 3, 3}, {0, 3, 0.f, 0, 0}};
    for (const Case& c : cases) {
        const Fighter foe = AddFighter("Foe", Vec3(4.f, 0.f, 0.f), "", {}, [&](SceneObject& object) {
            auto& spawner = object.Add<PickableEquipableItemSpawner>();
            spawner.dropTemplate = Template<PickableEquipableItem>(AddPickup);
            spawner._minDropCount = c.min;
            spawner._maxDropCount = c.max;
            spawner._dropChance = c.chance;
        });
        foe.health->ApplyDamage(30.f, false);
        foe.health->ApplyDamage(30.f, false);
        EXPECT_EQ(foe.animator->CurrentState(), "Die");
        // Long enough for the death clip to reach its event at 0.9 s, which completes the death
        // and brings the drops.
        RunSeconds(1.f);
        const std::vector<PickableEquipableItem*> pickups = Scenes::Root().GetAllInChildren<PickableEquipableItem>();
        EXPECT_GE(pickups.size(), c.least) << c.min << " to " << c.max;
        EXPECT_LE(pickups.size(), c.most) << c.min << " to " << c.max;
        // The foe is gone while its drops remain, so they cannot be its children.
        EXPECT_EQ(Scenes::Root().Find("Foe"), nullptr);
        for (PickableEquipableItem* pickup : pickups) {
            EXPECT_EQ(glm::distance(pickup->Object().Position(), Vec3(4.f, 0.f, 0.f)), 0.f);
            // Stops the test here if the item is missing, since the next line reads through it.
            ASSERT_TRUE(pickup->_item);
            EXPECT_EQ(pickup->_item->State.ConfigID, "Bow");
            // Pickups are counted over the whole scene, so leftovers would spoil the next case.
            Destroy(pickup->Object());
        }
        RunFrames();
    }
}

} // namespace
} // namespace Drune
