/*
 * Maps weapon names to the attack state a soldier enters with them and to the muzzle flash they
 * show. Both tables are filled by walking the names that pass IsWeaponName, with a short chain of
 * tests choosing the value. The state table is kept for the whole run, while the flash table is
 * made anew on each call and handed to its caller.
 */
#include "games/kitbag/scenes/battle/SoldierArmoury.h"

#include "games/kitbag/scenes/common/Effects.h"

namespace Kitbag {
namespace {

using enum QXPlaceableName;

constexpr Color Cyan = Color::Hex(0x5fe6ff);
constexpr Color Lime = Color::Hex(0xa8ff4f);
constexpr Color Crimson = Color::Hex(0xff5a5f);
constexpr Color Orange = Color::Hex(0xffa23d);

// The named weapons are tested before IsMeleeWeapon, so a Shield gets ShieldAttack whatever that
// function says of it.
QXSoldierState AttackStateOf(QXPlaceableName weapon) {
    if (weapon == Shield || weapon == Buckler)
        return QXSoldierState::ShieldAttack;
    if (weapon == Grenade || weapon == Frag)
        return QXSoldierState::ThrowAttack;
    if (weapon == RPG || weapon == Requiem)
        return QXSoldierState::LauncherAttack;
    if (weapon == Shuriken || weapon == Deathglide)
        return QXSoldierState::ProjectileThrowAttack;
    return IsMeleeWeapon(weapon) ? QXSoldierState::MeleeAttack : QXSoldierState::RangedAttack;
}

MuzzleStyle Energy(Color tint) {
    return {.flash = "muzzle-energy", .shot = "shot-energy", .tint = tint};
}

// A gun that no test names, such as a newly added one, gets the default MuzzleStyle.
MuzzleStyle MuzzleStyleOf(QXPlaceableName weapon) {
    if (weapon == Shotgun || weapon == Mastiff)
        return {.flash = "muzzle-wide", .shots = 4, .spread = 24.f, .size = 1.9f};
    if (weapon == EMP || weapon == Blaster || weapon == Phasecore || weapon == Peacekeeper)
        return Energy(Cyan);
    if (weapon == Phaser || weapon == Disruptor)
        return Energy(Lime);
    if (weapon == Nemesis)
        return Energy(Crimson);
    return weapon == Starburn ? Energy(Orange) : MuzzleStyle();
}

} // namespace

// Built on the first call; the reference stays good afterwards because the map is static.
const OrderedMap<QXPlaceableName, QXSoldierState>& AttackStateByWeapon() {
    static const auto states = [] {
        OrderedMap<QXPlaceableName, QXSoldierState> all;
        for (const QXPlaceableName weapon : NamesWhere(IsWeaponName))
            all[weapon] = AttackStateOf(weapon);
        return all;
    }();
    return states;
}

std::shared_ptr<const MuzzleFlashes> MuzzleFlashByWeapon() {
    const auto flashes = std::make_shared<MuzzleFlashes>();
    for (const QXPlaceableName weapon : NamesWhere(IsWeaponName))
        if (!IsMeleeWeapon(weapon))
            (*flashes)[weapon] = MuzzleFlashEffect(MuzzleStyleOf(weapon));
    return flashes;
}

} // namespace Kitbag
