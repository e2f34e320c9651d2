/*
 * Fits the weapon's sprite to the hand, mostly by table. GripWeapon sorts the weapon into one of
 * three ways: shields copy from their pivot, while melee weapons and guns each find a row in their
 * own table. Hold then applies that row, moving the sprite under the pivot, shifting the pivot and
 * scaling the sprite down.
 */
#include "games/kitbag/units/WeaponGrip.h"

#include "framework/utils/SceneObjectExtensions.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {
namespace {

using enum QXPlaceableName;

// Rows may leave out trailing members, which then change nothing.
struct Grip {
    std::vector<QXPlaceableName> Weapons;
    /// From the pivot to the sprite, in the body's units. None leaves the sprite where the template has it.
    std::optional<Vec2> Offset;
    /// In world units.
    Vec2 PivotShift{0.f};
    // Divides the weapon's scale: 2.5 leaves a knife at 40% of its size.
    float Shrink = 1.f;
};

constexpr float MeleeLift = 0.25f;
constexpr Vec2 AboveTheHand{0.f, MeleeLift};

// The last row of each table is for all other weapons.
const std::vector<Grip> MeleeGrips = {
    {{Sentinel, Mjolnir, Oblivion, Katana, Morningstar}, AboveTheHand, {0.f, 0.f}, 1.5f},
    {{Knife, Crowbar, Machete}, AboveTheHand, {0.f, 0.f}, 2.5f},
    {{Bat, Cleaver, Hammer, Saw, Sword}, AboveTheHand, {0.f, 0.f}, 1.3f},
    {{Scythe, Abyss}, AboveTheHand, {0.95f, -0.1f}, 1.2f},
    {{Axe}, AboveTheHand, {0.75f, -0.1f}, 1.2f},
    {{}, AboveTheHand},
};

// MP5 and SMG need their row although it changes nothing, since the last row would move them.
const std::vector<Grip> RangedGrips = {
    {{M4}, Vec2(0.f, -0.1f)},
    {{Pistol, Colt}, Vec2(0.f, -0.1f), {0.f, 0.f}, 1.2f},
    {{Revolver}, Vec2(0.1f, -0.1f), {0.f, 0.f}, 1.2f},
    {{Shotgun, Sniper, Phasecore}, Vec2(0.35f, -0.1f), {-0.25f, 0.f}},
    {{Grenade}, Vec2(0.15f, -0.1f), {-0.15f, 0.f}},
    {{P90, Nemesis, Starburn}, Vec2(0.f, -0.2f)},
    {{Mastiff, Peacekeeper, Phaser, Disruptor}, Vec2(0.25f, -0.2f), {-0.15f, 0.f}, 1.2f},
    {{EMP, Blaster}, Vec2(0.15f, -0.1f), {-0.15f, 0.f}, 1.4f},
    {{Frag, Minigun}, Vec2(0.15f, -0.2f), {-0.15f, 0.f}, 1.6f},
    {{Shuriken}, Vec2(0.05f, -0.2f), {-0.05f, 0.f}, 1.2f},
    {{MP5, SMG}, std::nullopt},
    {{}, Vec2(0.25f, 0.f), {-0.25f, 0.f}},
};

// The first row that names the weapon wins. The last one has an empty list and is reached only as
// the fallback, so it must stay last, and a table must never be empty.
const Grip& GripFor(QXPlaceableName weapon, const std::vector<Grip>& grips) {
    for (const Grip& grip : grips)
        if (std::ranges::count(grip.Weapons, weapon) > 0)
            return grip;
    return grips.back();
}

void Hold(Transform& weapon, Transform& pivot, const Grip& grip, Vec2 pivotShift) {
    // Comes first because the offset set next is local to the new parent.
    weapon.SetParent(pivot);
    if (grip.Offset)
        weapon.SetLocalPosition(Vec3(*grip.Offset, 0.f));
    pivot.Translate(Vec3(pivotShift, 0.f));
    weapon.SetLocalScale(weapon.LocalScale() / grip.Shrink);
}

void GripMeleeWeapon(QXSoldier& soldier) {
    const Grip& grip = GripFor(soldier.Data().WeaponType, MeleeGrips);
    // Done before Hold, so that the row's offset and size have the last word.
    SceneObjectExtensions::CopyFrom(soldier.Weapon(), *soldier.MeleePivot);
    // The sideways shift follows the heading: a scythe's 0.95 becomes -0.95 for an enemy. The lift
    // comes off the height on either side, here -0.1 - 0.25 = -0.35.
    const Vec2 shift{grip.PivotShift.x * soldier.Heading(), grip.PivotShift.y - MeleeLift};
    Hold(soldier.Weapon(), *soldier.MeleePivot, grip, shift);
}

void GripRangedWeapon(QXSoldier& soldier) {
    const Grip& grip = GripFor(soldier.Data().WeaponType, RangedGrips);
    Hold(soldier.Weapon(), *soldier.RangedPivot, grip, grip.PivotShift);
}

} // namespace

void GripWeapon(QXSoldier& soldier) {
    const QXPlaceableName weapon = soldier.Data().WeaponType;
    // Tested before IsMelee, so that shields take no row from either table.
    if (weapon == Shield || weapon == Buckler)
        SceneObjectExtensions::CopyFrom(soldier.Weapon(), *soldier._shieldPivot);
    else if (soldier.IsMelee())
        GripMeleeWeapon(soldier);
    else
        GripRangedWeapon(soldier);
}

} // namespace Kitbag
