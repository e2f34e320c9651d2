/*
 * Sorts names into kinds, mostly by ranges of their numbers. Where a new enumerator is placed
 * therefore decides its kind, while a melee weapon must also be added to the list by hand.
 */
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {
using enum QXPlaceableName;

namespace {

bool IsBetween(QXPlaceableName name, QXPlaceableName first, QXPlaceableName last) {
    return name >= first && name <= last;
}

} // namespace

bool IsHeroName(QXPlaceableName name) {
    // `Tank` is 102 and lies between `Soldier` and `Officer`, so one range would not do.
    return name == Soldier || IsBetween(name, Officer, Paratrooper);
}
bool IsTankName(QXPlaceableName name) {
    // Starts at 251 to leave out `TankWeapon`, which is 250.
    return name == Tank || IsBetween(name, TankWithBlade, TankWithShocker);
}
bool IsUniqueWeapon(QXPlaceableName name) {
    // `RPG` is 210, among the ordinary weapons, and needs its own test.
    return name == RPG || IsBetween(name, Phaser, Morningstar);
}

bool IsWeaponName(QXPlaceableName name) {
    // The ranges hold 24, 9 and 12 names.
    return IsBetween(name, M4, EMP) || IsBetween(name, Phaser, Morningstar) || IsBetween(name, Bat, SMG);
}

bool IsMeleeWeapon(QXPlaceableName name) {
    static constexpr QXPlaceableName Melee[] = {Knife,   Baton,    Shield, Crowbar, Machete, Lightsaber,  Sentinel,
                                                Mjolnir, Oblivion, Scythe, Abyss,   Katana,  Morningstar, Bat,
                                                Cleaver, Hammer,   Axe,    Buckler, Saw,     Sword};
    return std::ranges::find(Melee, name) != std::end(Melee);
}

std::vector<QXPlaceableName> NamesWhere(bool (*isOfKind)(QXPlaceableName)) {
    std::vector<QXPlaceableName> names = ValuesOf<QXPlaceableName>();
    std::erase_if(names, std::not_fn(isOfKind));
    return names;
}

} // namespace Kitbag
