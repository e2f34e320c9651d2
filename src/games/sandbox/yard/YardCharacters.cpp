/*
 * Assembles a character from its spec: a root object with the modules, body, animator and fighter,
 * and the team-coloured model as a child. The modules come first and are filled through their
 * data, then the fighter is pointed at them, then the caller's extras are added, and
 * `CharacterMain` closes the list.
 */
#include "games/sandbox/yard/YardCharacters.h"

#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/characters/AttackModule.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/EquipableItemConfig.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/characters/HealthModule.h"
#include "framework/characters/HungerModule.h"
#include "framework/characters/ItemInventoryModule.h"
#include "framework/characters/MovementModule.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/yard/YardAnimations.h"
#include "games/sandbox/yard/YardEffects.h"
#include "games/sandbox/yard/YardFighter.h"
#include "games/sandbox/yard/YardItems.h"

namespace Yard {
namespace {

std::shared_ptr<EquipableItem> Item(std::string_view id, bool equipped = false) {
    return std::make_shared<EquipableItem>(EquipableItemConfig::GetFromName(id),
                                           EquipableItemState{std::string(id), 1, EquipmentRarity::Normal, equipped});
}

// A stat with a single entry at 0, so a spec's 50 becomes {0, 50}.
LevelStat Stat(double value) {
    return LevelStat({{0, value}});
}

// Armour goes into the inventory already marked as equipped, while the sword and the axe are
// handed to the equipment module and do not enter the inventory here.
void AddEquipment(SceneObject& root, SceneObject& look, const CharacterSpec& spec, ItemInventoryModule& items) {
    if (spec.Armoured)
        items.data.EquipableItemInventory = {Item(YardItems::Armour, true)};
    EquipmentData& equipment = root.Add<EquipmentModule>().data;
    // The hand lies below the arm that the attack clips turn, so what is attached there follows
    // the swing.
    equipment.AllAttachments = {{"Hand", Ref<Transform>(look.Find("body/armRight/hand"))},
                                {"Chest", Ref<Transform>(look.Find("body/chest"))}};
    equipment.EquipedItemSlots = {{"Weapon", nullptr}, {"Armour", nullptr}};
    equipment.CategoryDefaultItems = {Item(YardItems::Sword)};
    if (spec.Woodcutter)
        equipment.Tools = {Item(YardItems::Axe)};
}

AttackModule& AddAttack(SceneObject& root, const CharacterSpec& spec) {
    AttackModule& attack = root.Add<AttackModule>();
    attack.data.Damage = Stat(spec.Damage);
    attack.data.Range = Stat(spec.Range);
    attack.data.Reload = Stat(spec.Reload);
    attack.data.CritChance = Stat(spec.CritChance);
    return attack;
}

} // namespace

YardCharacter AddCharacter(SceneObject& parent, const CharacterSpec& spec, Vec3 at,
                           const std::function<void(SceneObject&)>& extra) {
    SceneObject& root = parent.AddChild(spec.Name, at);
    SceneObject& look = Model::Instantiate("sandbox/models/character@" + spec.Team, root);
    // The clips address parts by paths such as "Look/body/armRight", so the child must bear this
    // name.
    look.SetName(YardAnimations::Look);
    // The half turn is made on the child, which leaves the root's own rotation free for facing a
    // foe along +z.
    look.SetRotation(Quat(glm::radians(Vec3(0.f, 180.f, 0.f))));
    root.Add<BlobShadow>().Size = {0.9f, 0.75f};
    root.Add<Body3D>();
    Animator& animator = root.Add<Animator>();
    YardAnimations::AddStates(animator);

    ItemInventoryModule& items = root.Add<ItemInventoryModule>();
    HealthModule& health = root.Add<HealthModule>();
    health.data.MaxHP = Stat(spec.MaxHP);
    root.Add<MovementModule>().data.Speed = Stat(spec.Speed);
    root.Add<AllegianceModule>().data.TeamID = spec.TeamID;
    root.Add<HungerModule>();
    AddEquipment(root, look, spec, items);
    AttackModule& attack = AddAttack(root, spec);
    // The first collider: what taps, arrows and pickups meet, switched off by death.
    root.Add<SphereCollider>(0.45f).Center = Up * 0.6f;

    YardFighter& fighter = root.Add<YardFighter>();
    fighter._attack = attack;
    fighter._health = health;
    fighter._animator = animator;
    // By now the fighter has its attack, health and animator, but its `_character` is still unset.
    if (extra)
        extra(root);
    root.Add<YardEffects>();
    CharacterMain& main = root.Add<CharacterMain>();
    main.CharacterID = spec.CharacterID;
    fighter._character = main;
    // These are plain references, so the result must not outlive the root object.
    return {root, main, health, attack, *root.Get<EquipmentModule>(), items, fighter};
}

} // namespace Yard
