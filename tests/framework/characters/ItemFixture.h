/*
 * Builds armed characters for the tests of items, equipment and attacks. The constructor registers
 * models, an arrow and item configs as assets; items and fighters then look them up by name, so
 * they can be made only once the fixture exists. A fighter is assembled in a single build step,
 * with its data filled in before its modules start work, and is handed back as a set of pointers
 * to its parts. Those pointers do not own the parts and are of no use once the fighter's object is
 * destroyed.
 */
#pragma once

#include "CharacterFixture.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "framework/characters/AttackModule.h"
#include "framework/characters/Bullet.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/characters/ItemInventoryModule.h"
#include "framework/characters/PickableEquipableItemSpawner.h"

namespace Drune {

using Feature = EquipableItemFeature::FeatureTypeEnum;

/// Four items: a sword that every fighter holds by default, a bow that shoots arrows, an axe that is a tool, and
/// armour worth 25 hit points. A fighter is a character of 50 hit points with all seven modules, a hand, a sword
/// of 30 damage and a reach of 2, and an axe among its tools.
class ItemTest : public CharacterTest {
protected:
    // Adds the item modules to the base character, so a fighter can be passed wherever a test
    // helper takes a Character.
    struct Fighter : Character {
        ItemInventoryModule* items;
        EquipmentModule* equipment;
        AttackModule* attack;
        Animator* animator;
    };

    ItemTest() {
        RegisterModel("Models/Sword");
        RegisterModel("Models/Bow");
        RegisterModel("Models/Axe");
        Assets::Register<Template<>>("Bullets/Arrow", [] { return Template<>(AddArrow); });
        Register("Sword", "Weapon", {{"Attachment", "Hand"}, {"Template", "Models/Sword"}});
        Register("Bow", "Weapon", {{"Attachment", "Hand"}, {"Template", "Models/Bow"}, {"Bullet", "Bullets/Arrow"}});
        Register("Axe", "Weapon", {{"Attachment", "Hand"}, {"Template", "Models/Axe"}, {"ToolType", "Axe"}});
        // The value is text, as in the other features, but is marked as a fixed effect on the
        // maximum hit points.
        Register("Armour", "Armour", {{"MaxHP", "25", Feature::FixedEffect}});
    }

    static void RegisterModel(const std::string& path) {
        // Takes what follows the last slash, so "Models/Bow" gives a child named "Bow", which
        // tests find at "Hand/Bow". Without a slash, rfind gives npos, and npos + 1 wraps to 0,
        // which keeps the whole path.
        const std::string name = path.substr(path.rfind('/') + 1);
        // The name is captured by value because the factory runs long after this function has
        // returned.
        Assets::Register<Template<>>(path, [name] {
            return Template<>([name](SceneObject& parent) -> SceneObject& { return parent.AddChild(name); });
        });
    }

    static Bullet& AddArrow(SceneObject& parent) {
        SceneObject& arrow = parent.AddChild("Arrow");
        arrow.Add<SphereCollider>(0.2f).IsTrigger = true;
        return arrow.Add<Bullet>();
    }

    static void Register(const std::string& name, std::string category, std::vector<EquipableItemFeature> features) {
        EquipableItemConfig config;
        config.ItemName = name;
        config.CategoryName = std::move(category);
        config.SupportedFeatures = std::move(features);
        // The asset path carries the "Items/" prefix, while lookups and stored records use the
        // bare name. The path is built from the parameter and not from the config, which is being
        // moved away here.
        EquipableItemConfig::Register("Items/" + name, std::move(config));
    }

    // Makes a new item at level 1 on each call, so two fighters never share the state of one.
    static std::shared_ptr<EquipableItem> Item(const std::string& id, bool equipped = false) {
        return std::make_shared<EquipableItem>(EquipableItemConfig::GetFromName(id),
                                               EquipableItemState{id, 1, EquipmentRarity::Normal, equipped});
    }

    /// `owned` are the designer-set items of its inventory; `id` makes them stored.
    static Fighter AddFighter(const std::string& name, Vec3 position = Vec3(0.f), const std::string& id = "",
                              std::vector<std::shared_ptr<EquipableItem>> owned = {},
                              const std::function<void(SceneObject&)>& extra = {}) {
        // Value initialisation leaves the pointers null until the build fills them in.
        Fighter fighter{};
        // Fields are set after their component is added, and the character's id last of all. That
        // works because the modules do not start on their data until the build is complete.
        Lifecycle::Build([&] {
            SceneObject& object = NewObject(name);
            object.SetPosition(position);
            object.Add<Body3D>();
            SceneObject& hand = object.AddChild("Hand", Vec3(0.3f, 1.f, 0.f));
            fighter.animator = &object.Add<Animator>();
            for (const char* state : {"Idle", "GetHit"})
                fighter.animator->AddState(AnimationClip(state, 1.f));
            // The swing that harvests too: the gather moment is heard only while a harvest listens.
            fighter.animator->AddState(AnimationClip("Attack", 1.f).EventAt(0.5f, "OnResourceGatherMoment"));
            // Lets the animation itself report the end of the death, 0.9 s in, so tests run time
            // on instead of calling the method.
            fighter.animator->AddState(AnimationClip("Die", 1.f).EventAt(0.9f, "DeadAnimationCompleted"));
            fighter.items = &object.Add<ItemInventoryModule>();
            fighter.items->data.EquipableItemInventory = std::move(owned);
            fighter.health = &object.Add<HealthModule>();
            fighter.health->data.MaxHP = LevelStat({{0, 50.0}});
            fighter.movement = &object.Add<MovementModule>();
            fighter.movement->data.Speed = LevelStat({{0, 2.0}});
            fighter.allegiance = &object.Add<AllegianceModule>();
            fighter.hunger = &object.Add<HungerModule>();
            fighter.equipment = &object.Add<EquipmentModule>();
            EquipmentData& equipment = fighter.equipment->data;
            equipment.AllAttachments = {{"Hand", hand}};
            // A slot is found by an item's category, and null means empty. The sword fills the
            // weapon slot when no owned weapon is worn; armour has no default.
            equipment.EquipedItemSlots = {{"Weapon", nullptr}, {"Armour", nullptr}};
            equipment.CategoryDefaultItems = {Item("Sword")};
            // The axe is also of the category Weapon, so taking it up displaces what the weapon
            // slot holds.
            equipment.Tools = {Item("Axe")};
            fighter.attack = &object.Add<AttackModule>();
            fighter.attack->data.Damage = LevelStat({{0, 30.0}});
            fighter.attack->data.Range = LevelStat({{0, 2.0}});
            fighter.attack->data.Reload = LevelStat({{0, 1.0}});
            // No critical hits, so a blow does a predictable 30 and two of them kill a fighter of
            // 50 hit points.
            fighter.attack->data.CritChance = LevelStat({{0, 0.0}});
            object.Add<SphereCollider>(0.5f);
            // Runs after the modules are added, so the callback can fetch them, but before
            // CharacterMain exists. An empty function is skipped because calling one would throw.
            if (extra)
                extra(object);
            fighter.main = &object.Add<CharacterMain>();
            fighter.main->CharacterID = id;
        });
        return fighter;
    }

    /// What the weapon slot holds, by config.
    static std::string Weapon(const Fighter& fighter) {
        // A missing slot and an empty slot both come out as an empty name.
        const EquipableItemSlot* slot = fighter.equipment->GetSlotByCategory("Weapon");
        return slot && slot->Item ? slot->Item->Config()->Name : "";
    }
};

} // namespace Drune
