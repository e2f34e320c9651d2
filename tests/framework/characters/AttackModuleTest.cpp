/*
 * Fights between two characters are played through their attack, equipment and health modules,
 * with time advanced by hand. An attack has two halves: TryAttack accepts the target and starts
 * the animation, and a later moment, raised by an animation event or called directly, deals the
 * damage or shoots the arrow. Between the two the weapon may change or the target may die, which
 * several tests exploit. The equipment decides which kind of moment applies, and its items also
 * alter stats. The last test uses the plain item fixture and checks the errors of a badly
 * assembled character.
 */
#include "ItemFixture.h"

namespace Drune {
namespace {

/// A hero of team 0 beside a foe of team 1, 1.5 apart.
class AttackModuleTest : public ItemTest {
protected:
    // The two fighters are built by their member initialisers before this body runs, so the foe
    // already exists when it changes team.
    AttackModuleTest() { _foe.allegiance->SetTeamID(1); }

    // The second argument lets the item replace whatever holds the slot, here the sword worn by
    // default.
    void EquipBow() { _hero.equipment->AddItemToFirstAvailableSlot(Item("Bow"), true); }
    static std::size_t Arrows() { return Scenes::Root().GetAllInChildren<Bullet>().size(); }

    Fighter _hero = AddFighter("Hero");
    Fighter _foe = AddFighter("Foe", Vec3(1.5f, 0.f, 0.f));
};

// The first blow takes 30 of 50 and leaves 20. The second takes 30 of 20, and health stops at 0
// instead of going below it.
TEST_F(AttackModuleTest, ThirtyDamageLeavesFiftyHealthAtTwentyThenKills) {
    int targetDeaths = 0;
    _hero.attack->OnCurrentTargetDied.Subscribe(nullptr, [&] { ++targetDeaths; });
    std::vector<AttackType> moments;
    _hero.attack->OnAttackMoment.Subscribe(nullptr, [&](HealthModule&, AttackType type) { moments.push_back(type); });

    ASSERT_TRUE(_hero.attack->TryAttack(_foe.health));
    EXPECT_EQ(_hero.animator->CurrentState(), "Attack");
    // The event is matched by its name. The second blow below calls the method itself, so both
    // ways in are covered.
    _hero.attack->OnAnimationEvent({0.5f, "OnMeleeWeaponDamageMoment"});
    EXPECT_EQ(_foe.health->GetCurrentHP(), 20.f);
    EXPECT_FALSE(_hero.attack->TryAttack(_foe.health)) << "reloading";

    // Long enough to outlast the reload that refused the attack just above.
    RunSeconds(1.05f);
    ASSERT_TRUE(_hero.attack->TryAttack(_foe.health));
    _hero.attack->OnMeleeWeaponDamageMoment();
    EXPECT_EQ(_foe.health->GetCurrentHP(), 0.f);
    EXPECT_EQ(_foe.animator->CurrentState(), "Die");
    EXPECT_EQ(targetDeaths, 1);
    EXPECT_FALSE(_hero.attack->data.CurrentTarget);
    EXPECT_EQ(moments, (std::vector{AttackType::Melee, AttackType::Melee}));
    // With the reload cleared, the refusal that follows can only come from the target being dead.
    _hero.attack->ResetReload();
    EXPECT_FALSE(_hero.attack->TryAttack(_foe.health)) << "the dead";

    RunSeconds(1.f);
    EXPECT_EQ(Scenes::Root().Find("Foe"), nullptr) << "gone at the end of its death";
}

TEST_F(AttackModuleTest, ATargetExactlyAtTheRangeCanBeAttacked) {
    for (const auto& [distance, reached] : {std::pair{2.f, true}, std::pair{2.01f, false}}) {
        _foe.main->Object().SetPosition(Vec3(distance, 0.f, 0.f));
        // The first pass succeeds and starts a reload; without this reset the second would be
        // refused for that and not for its distance.
        _hero.attack->ResetReload();
        EXPECT_EQ(_hero.attack->TryAttack(_foe.health), reached) << distance;
    }
    EXPECT_FALSE(_hero.attack->TryAttack(nullptr));
}

TEST_F(AttackModuleTest, AnArrowFliesToTheTargetAndHitsOnce) {
    EquipBow();
    _hero.attack->_allowTargetOverride = true;
    int hits = 0;
    _hero.attack->OnAttackMoment.Subscribe(nullptr, [&](HealthModule&, AttackType type) {
        EXPECT_EQ(type, AttackType::Ranged);
        ++hits;
    });
    // A second collider: two contacts in one step must not spend the arrow twice.
    _foe.main->Object().Add<SphereCollider>(0.6f);
    ASSERT_TRUE(_hero.attack->TryAttack(_foe.health));
    _hero.attack->OnAnimationEvent({0.5f, "OnShootProjectileMoment"});
    EXPECT_EQ(Arrows(), 1u);
    // Half a second is ample for the arrow to cross 1.5, and also leaves time for a second hit to
    // show up if there were one.
    RunSeconds(0.5f);
    EXPECT_EQ(_foe.health->GetCurrentHP(), 20.f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(Arrows(), 0u);
}

TEST_F(AttackModuleTest, ABulletThatTouchesTwoCollidersOfOneFoeInOneStepHitsOnce) {
    _foe.main->Object().Add<BoxCollider>();
    Bullet& bullet = AddArrow(NewObject("Still"));
    // A bullet without speed stays inside the foe, so both of its colliders are touched in the
    // same step.
    bullet._bulletSpeed = 0.f;
    bullet.Object().SetPosition(_foe.main->Object().Position());
    int hits = 0;
    bullet.Setup(
        0, Vec3(9.f, 0.f, 0.f), 30.f, false, [&] { ++hits; }, false);
    RunFrames(3);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(_foe.health->GetCurrentHP(), 20.f);
}

TEST_F(AttackModuleTest, AShotMomentAfterTheWeaponChangedDoesNothing) {
    EquipBow();
    ASSERT_TRUE(_hero.attack->TryAttack(_foe.health));
    // The swap falls between the accepted attack and its shot, so the moment arrives while a
    // weapon without bullets is held.
    _hero.equipment->AddItemToFirstAvailableSlot(Item("Sword"), true);
    int shots = 0;
    _hero.attack->OnProjectileCreated.Subscribe(nullptr, [&] { ++shots; });
    _hero.attack->OnShootProjectileMoment();
    // The direct call skips the moment handler, so shooting itself must also refuse when the
    // weapon has no bullet.
    _hero.attack->ShootProjectile({}, false, nullptr);
    RunFrames(2);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(Arrows(), 0u);
    EXPECT_EQ(_foe.health->GetCurrentHP(), 50.f);
}

TEST_F(AttackModuleTest, BulletsSpareTheirTeamAndPassTheDead) {
    // Friend, dead foe and wall stand apart from each other, so each bullet below touches only the
    // one it is placed on.
    const Fighter friendly = AddFighter("Friend", Vec3(0.f, 0.f, 5.f));
    const Fighter dead = AddFighter("Dead", Vec3(5.f, 0.f, 5.f));
    dead.allegiance->SetTeamID(1);
    dead.health->KillCharacter();
    SceneObject& wall = NewObject("Wall");
    wall.SetPosition(Vec3(-5.f, 0.f, 5.f));
    wall.SetLayer(3);
    wall.Add<BoxCollider>();
    // The cases run in order on the same friend, so friendHP carries over: 50 after the spared
    // shot, 20 once the bullet of no team has taken 30, and 20 from then on.
    struct Case {
        const char* name;
        int team;
        Vec3 at;
        float friendHP;
        bool spent;
    } cases[] = {
        {"an own team's bullet", 0, Vec3(0.f, 0.f, 5.f), 50.f, false},
        {"a bullet of no team", -1, Vec3(0.f, 0.f, 5.f), 20.f, true},
        {"a bullet at the dead", 0, Vec3(5.f, 0.f, 5.f), 20.f, false},
        {"a bullet at an obstacle", 0, Vec3(-5.f, 0.f, 5.f), 20.f, true},
    };
    for (const Case& c : cases) {
        const Ref<Bullet> bullet = AddArrow(NewObject(c.name));
        // The wall is on layer 3, and only this mask makes it an obstacle that spends the bullet.
        bullet->_obstacleMask = LayerSet{3};
        bullet->_bulletSpeed = 0.f;
        bullet->Object().SetPosition(c.at);
        bullet->Setup(c.team, c.at + Vec3(1.f, 0.f, 0.f), 30.f, false, {}, false);
        RunFrames(2);
        // The reference turns empty when the bullet is destroyed, so an empty one means that it
        // was spent.
        EXPECT_EQ(!bullet, c.spent) << c.name;
        EXPECT_EQ(friendly.health->GetCurrentHP(), c.friendHP) << c.name;
    }
}

TEST_F(AttackModuleTest, ItemsTakeTheirSlotsAndEffectsNeverStackWithinOne) {
    _hero.main->RegisterToEffectsContext(nullptr);
    EXPECT_EQ(Weapon(_hero), "Sword");
    EXPECT_NE(_hero.main->Object().Find("Hand/Sword"), nullptr);

    // The armour adds 25 to the 50 hit points, and current health rises along with the maximum.
    _hero.equipment->AddItemToFirstAvailableSlot(Item("Armour"), false);
    EXPECT_EQ(_hero.health->GetMaxHP(), 75.f);
    EXPECT_EQ(_hero.health->GetCurrentHP(), 75.f);
    EXPECT_FALSE(_hero.equipment->AddItemToFirstAvailableSlot(Item("Armour"), false)) << "occupied";
    // Replacing armour with armour has to take the old bonus off first, or the maximum would read
    // 100 instead of 75.
    EXPECT_TRUE(_hero.equipment->AddItemToFirstAvailableSlot(Item("Armour"), true));
    EXPECT_EQ(_hero.health->GetMaxHP(), 75.f);
    EXPECT_TRUE(_hero.equipment->RemoveItemFromSlot(*_hero.equipment->GetSlotByCategory("Armour"), true));
    EXPECT_EQ(_hero.health->GetMaxHP(), 50.f);

    // Permission to replace does not override the category: a bow is refused by the armour slot
    // even with true, and the refusal is logged.
    EXPECT_FALSE(_hero.equipment->AddItemToSlot(*_hero.equipment->GetSlotByCategory("Armour"), Item("Bow"), true));
    EXPECT_EQ(CountLogged("Slot does not allow this item category (Slot Category Name: Armour) (Item Category Name: "
                          "Weapon) (Object: Hero)"),
              1);

    EquipBow();
    EXPECT_EQ(_hero.attack->data.WeaponHasBullet, true);
    // The sword's object is looked up only after a frame, because destroyed objects last until the
    // frame's end.
    RunFrames();
    EXPECT_EQ(_hero.main->Object().Find("Hand/Sword"), nullptr);
    EXPECT_NE(_hero.main->Object().Find("Hand/Bow"), nullptr);
}

TEST_F(AttackModuleTest, AToolPutAwayGivesBackTheWeaponItReplaced) {
    std::vector<bool> toolEvents;
    _hero.equipment->ToolPickedStateChanged.Subscribe(nullptr, [&](bool held) { toolEvents.push_back(held); });
    EquipBow();
    EXPECT_TRUE(_hero.equipment->HasTool("Axe"));
    EXPECT_FALSE(_hero.equipment->HasTool("Pick"));

    _hero.equipment->PickUpTool("Axe");
    EXPECT_EQ(Weapon(_hero), "Axe");
    // Picking up the tool already held changes nothing. Were it handled as a new pick-up, the axe
    // would be remembered as the weapon to go back to, and dropping it would not return the bow.
    _hero.equipment->PickUpTool("Axe");
    _hero.equipment->DropTool();
    EXPECT_EQ(Weapon(_hero), "Bow");
    // Giving back the remembered weapon raises no event here; the false further down comes from
    // the fall back to the default.
    EXPECT_EQ(toolEvents, std::vector<bool>{true});

    _hero.equipment->PickUpTool("Axe");
    // With nothing remembered, dropping the tool falls back to the default item of the category,
    // the sword.
    _hero.equipment->data.WeaponBeforePickUpTool = nullptr;
    _hero.equipment->DropTool();
    EXPECT_EQ(Weapon(_hero), "Sword");
    EXPECT_EQ(toolEvents, (std::vector<bool>{true, true, false}));
}

TEST_F(AttackModuleTest, AnItemEquippedInTheInventoryReplacesTheDefaultAtStart) {
    // The flag marks the bow as equipped in the inventory. It wins over the default sword, whose
    // own equipped state must then be false, and the attack data is filled from the bow.
    const Fighter archer = AddFighter("Archer", Vec3(9.f), "", {Item("Bow", true)});
    EXPECT_EQ(Weapon(archer), "Bow");
    EXPECT_FALSE(archer.equipment->data.CategoryDefaultItems.front()->State.Equipped);
    EXPECT_TRUE(archer.attack->data.WeaponHasBullet);
    EXPECT_TRUE(archer.attack->data.BulletTemplate);
}

} // namespace
} // namespace Drune

namespace Drune {
namespace {

// Faults in the set-up are reported as errors that name the object, and one does not hide the
// next: four are collected from a single character.
TEST_F(ItemTest, AMisbuiltFighterSaysWhatIsMissing) {
    AddCharacter("Misbuilt", Vec3(0.f), [](SceneObject& object) {
        auto& equipment = object.Add<EquipmentModule>();
        equipment.data.EquipedItemSlots = {{"Armour", nullptr}};
        equipment.data.Tools = {Item("Sword")};
        auto& attack = object.Add<AttackModule>();
        // The table starts at level 1 and there is no formula, so level 0 has no value. Range has
        // an empty table but a formula, which is enough to pass.
        attack.data.Damage = LevelStat({{1, 30.0}});
        attack.data.Range = LevelStat({}, "2");
        attack.data.Reload = LevelStat({{0, 1.0}});
        attack.data.CritChance = LevelStat({{0, 0.0}});
    });
    EXPECT_TRUE(TakeError("Misbuilt has equipment but no ItemInventoryModule"));
    EXPECT_TRUE(TakeError("Misbuilt: the tool Sword must be of the category \"Weapon\" with \"ToolType\""));
    EXPECT_TRUE(TakeError("Misbuilt attacks but has no \"Weapon\" slot"));
    EXPECT_TRUE(TakeError("Misbuilt: Damage has neither a value for level 0 nor a formula"));
    EXPECT_FALSE(TakeError("Range has neither"));
}

} // namespace
} // namespace Drune
