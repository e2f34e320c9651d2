#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The identity of every placeable, unit and castle weapon. Saved runs hold the numbers.
enum class QXPlaceableName {
    None = 0,
    Cell = 10,
    DebugHero = 100,
    Soldier = 101,
    Tank = 102,
    Officer = 103,
    Scout = 104,
    Paratrooper = 105,
    DebugItem = 200,
    M4 = 201,
    Pistol = 202,
    Shotgun = 203,
    Knife = 204,
    Baton = 205,
    Shield = 206,
    MP5 = 207,
    Sniper = 208,
    Grenade = 209,
    RPG = 210,
    P90 = 211,
    Crowbar = 212,
    Machete = 213,
    Revolver = 214,
    Lightsaber = 215,
    Sentinel = 216,
    Mjolnir = 217,
    Oblivion = 218,
    Mastiff = 219,
    Peacekeeper = 220,
    Nemesis = 221,
    Starburn = 222,
    Requiem = 223,
    EMP = 224,
    Phaser = 230,
    Shuriken = 231,
    Scythe = 232,
    Disruptor = 233,
    Abyss = 234,
    Deathglide = 235,
    Phasecore = 236,
    Katana = 237,
    Morningstar = 238,
    TankWeapon = 250,
    TankWithBlade = 251,
    TankWithFlameThrower = 252,
    TankWithShocker = 253,
    Bat = 270,
    Cleaver = 271,
    Hammer = 272,
    Blaster = 273,
    Frag = 274,
    Colt = 275,
    Minigun = 276,
    Axe = 277,
    Buckler = 278,
    Saw = 279,
    Sword = 280,
    SMG = 281,
    CastleBombLauncher = 1000,
    CastleFlameThrower = 1001,
    CastleNormalTurret = 1002,
    CastleRapidTurret = 1003,
    CastleSaw = 1004,
    CastleShocker = 1005,
    CastleShotgunTurret = 1006,
    CastleSniperTurret = 1007,
    CastleMortar = 1008,
};
ENUM_NAMES(QXPlaceableName, None, Cell, DebugHero, Soldier, Tank, Officer, Scout, Paratrooper, DebugItem, M4, Pistol,
           Shotgun, Knife, Baton, Shield, MP5, Sniper, Grenade, RPG, P90, Crowbar, Machete, Revolver, Lightsaber,
           Sentinel, Mjolnir, Oblivion, Mastiff, Peacekeeper, Nemesis, Starburn, Requiem, EMP, Phaser, Shuriken, Scythe,
           Disruptor, Abyss, Deathglide, Phasecore, Katana, Morningstar, TankWeapon, TankWithBlade,
           TankWithFlameThrower, TankWithShocker, Bat, Cleaver, Hammer, Blaster, Frag, Colt, Minigun, Axe, Buckler, Saw,
           Sword, SMG, CastleBombLauncher, CastleFlameThrower, CastleNormalTurret, CastleRapidTurret, CastleSaw,
           CastleShocker, CastleShotgunTurret, CastleSniperTurret, CastleMortar)

/// `Soldier`, `Officer`, `Scout` or `Paratrooper`.
bool IsHeroName(QXPlaceableName name);
/// One of the four bosses.
bool IsTankName(QXPlaceableName name);
/// One of the 45 weapons that a soldier can carry.
bool IsWeaponName(QXPlaceableName name);
/// Shields included.
bool IsMeleeWeapon(QXPlaceableName name);
/// A weapon that a random summon never draws.
bool IsUniqueWeapon(QXPlaceableName name);

/// The names of one kind, in the order of their numbers: `NamesWhere(IsWeaponName)`.
std::vector<QXPlaceableName> NamesWhere(bool (*isOfKind)(QXPlaceableName));

} // namespace Kitbag
