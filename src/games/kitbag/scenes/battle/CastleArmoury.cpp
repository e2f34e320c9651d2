/*
 * Fits the castle with a hidden component for each equipment item and registers it in the
 * component manager's map under the item's config. Install makes and registers the object, Mount
 * adds its drawing at a named point of the castle, and the Add functions for turrets, lobbers,
 * guards and payers add what their kind needs on top. Boosters skip Mount, because they change the
 * look of the castle itself. Item ids serve as object names, map keys and drawing names alike.
 */
#include "games/kitbag/scenes/battle/CastleArmoury.h"

#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/castle/CastleAreaWeapons.h"
#include "games/kitbag/castle/CastleBoosters.h"
#include "games/kitbag/castle/CastleLobbers.h"
#include "games/kitbag/castle/CastlePayers.h"
#include "games/kitbag/castle/CastleTurrets.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/equipment/DruneEquipableItemMod.h"
#include "games/kitbag/equipment/EquipmentTables.h"
#include "games/kitbag/scenes/common/Effects.h"

namespace Kitbag {
namespace {

// Gives -9, just in front of the castle at -10.
constexpr int ComponentOrder = CastleOrder + 1;
/// From a gate guard's mount: the middle of the crowd at the gate.
constexpr Vec3 GuardReach{2.8f, 1.5f, 0.f};

/// The component's object is named after its item.
template <class Kind>
Kind& Install(QXCastle& castle, const std::string& id, Vec3 position = Vec3(0.f)) {
    SceneObject& object = castle._visual->Object().AddChild(id, position);
    object.SetActive(false);
    Kind& component = object.Add<Kind>();
    // The id must be one that the equipment table knows. Installing two components under the same
    // id would leave only the later one in the map.
    castle.ComponentManager->_componentMap[EquipmentTables::Items().GetEquipableItemConfig(id)] = component;
    return component;
}

/// The item's drawing has the item's name too.
template <class Kind>
Kind& Mount(QXCastle& castle, const std::string& id, std::string_view point) {
    // Kinds with the same mount point stand in the same place, and stay out of each other's way
    // only while the others are hidden.
    Kind& component = Install<Kind>(castle, id, CastlePoint(point));
    component.Object().template Add<SpriteRenderer>(CastleSprite(id), ComponentOrder);
    return component;
}

// Reads the point from the drawing on the component's own object, so it works for components made
// by Mount and not for those made by Install alone.
SceneObject& AddPoint(Component& component, const std::string& point) {
    SceneObject& object = component.Object();
    return object.AddChild(point, Vec3(object.Get<SpriteRenderer>()->GetSprite().Point(point), 0.f));
}

SceneObject& AddProjectile(SceneObject& muzzle, std::string_view sprite) {
    SceneObject& projectile = muzzle.AddChild("CastleShot");
    projectile.Add<SpriteRenderer>(CastleSprite(sprite), EffectOrder);
    // Stays inactive because it is the pattern for the shots and not a shot itself.
    projectile.SetActive(false);
    return projectile;
}

SceneObject& AddBarrel(CastleTurret& turret, const std::string& point, float flashSize) {
    SceneObject& muzzle = AddPoint(turret, point);
    turret._nozzleParticles.push_back(MuzzleFlashEffect({.shots = 0, .size = flashSize}).InstantiateUnder(muzzle));
    return muzzle;
}

template <class Kind>
void AddTurret(QXCastle& castle, const std::string& id, std::string_view projectile, float flashSize) {
    // Held as the common base, whose fields are filled here, so each Kind must derive from
    // CastleTurret.
    CastleTurret& turret = Mount<Kind>(castle, id, "turret");
    turret._projectileTemplate = AddProjectile(AddBarrel(turret, "muzzle", flashSize), projectile);
}

void AddShotgunTurret(QXCastle& castle) {
    auto& turret = Mount<QXShotgunTurretComponent>(castle, "ShotgunTurret", "turret");
    // Each round adds one flash, inside AddBarrel, and one spawn point, so the same index in both
    // lists means the same muzzle.
    for (const char* point : {"muzzle0", "muzzle1", "muzzle2"})
        turret._projectileSpawnPoints.push_back(AddBarrel(turret, point, 1.6f));
    // The three barrels share one pellet, which therefore hangs on the turret and not on a muzzle.
    turret._projectileTemplate = AddProjectile(turret.Object(), "pellet");
}

template <class Kind>
void AddLobber(QXCastle& castle, const std::string& id, std::string_view projectile, float elevation) {
    CastleLobber& lobber = Mount<Kind>(castle, id, "lobber");
    SceneObject& muzzle = AddPoint(lobber, "muzzle");
    lobber._projectileTemplate = AddProjectile(muzzle, projectile);
    lobber._explosionParticle = ExplosionEffect();
    lobber._nozzleParticle = CannonFlashEffect(1.8f).InstantiateUnder(muzzle);
    // The elevation turns only the flash, to 50 degrees for the bomb launcher and 75 for the
    // mortar. The muzzle and the projectile under it keep their rotation.
    lobber._nozzleParticle->Object().SetLocalRotation(RotationZ(elevation));
}

template <class Kind>
Kind& AddGuard(QXCastle& castle, const std::string& id) {
    Kind& guard = Mount<Kind>(castle, id, "guard");
    guard._attackPoint = guard.Object().AddChild("AttackPoint", GuardReach);
    return guard;
}

// The effect is built once at the guard's muzzle and kept there inactive, instead of being made
// anew for each attack.
SceneObject& AddHiddenEffect(Component& guard, const Template<>& effect) {
    SceneObject& object = effect.InstantiateUnder(AddPoint(guard, "muzzle"));
    object.SetActive(false);
    return object;
}

void AddGuards(QXCastle& castle) {
    auto& flameThrower = AddGuard<QXFlameThrowerComponent>(castle, "FlameThrower");
    flameThrower._flameParticle = AddHiddenEffect(flameThrower, FlameEffect());
    // A quarter turn clockwise from the direction in which the effect is built.
    flameThrower._flameParticle->SetLocalRotation(RotationZ(-90.f));

    auto& shocker = AddGuard<QXShockerComponent>(castle, "Shocker");
    shocker._shockerParticle = AddHiddenEffect(shocker, ShockEffect());

    auto& saw = AddGuard<QXSawComponent>(castle, "Saw");
    saw._sawVisual = AddPoint(saw, "blade");
    // The blade is an object of its own, one order in front of the saw's body.
    saw._sawVisual->Object().Add<SpriteRenderer>(CastleSprite("saw-blade"), ComponentOrder + 1);
}

template <class Kind>
Kind& AddPayer(QXCastle& castle, const std::string& id) {
    Kind& payer = Mount<Kind>(castle, id, "treasury");
    // One unit above the mount point, as a child of the payer.
    payer._visual = payer.Object().AddChild("Outlet", Up);
    return payer;
}

// Has no drawing or mount of its own. It holds the castle's drawing with other walls, and the
// castle's default top, which must exist before this is called.
template <class Kind>
Kind& AddBooster(QXCastle& castle, const std::string& id, std::string_view walls) {
    Kind& booster = Install<Kind>(castle, id);
    booster._castleSprite = CastleSprite("castle").With(walls);
    booster._defaultCastleTop = castle._defaultCastleTop;
    return booster;
}

} // namespace

Sprite CastleSprite(std::string_view name) {
    return "kitbag/art/castle/" + std::string(name);
}

// Measured on the intact drawing, so the points stay the same when the castle shows its broken
// one.
Vec3 CastlePoint(std::string_view name) {
    return {CastleSprite("castle@intact").Point(name), 0.f};
}

// Needs the castle's visual, its default top and its component manager, all set beforehand by the
// castle's builder. Three of the components are also stored in fields of the castle, besides the
// manager's map.
void AddCastleComponents(QXCastle& castle) {
    AddTurret<QXNormalTurretComponent>(castle, "NormalTurret", "bullet", 2.2f);
    AddTurret<QXRapidTurretComponent>(castle, "RapidTurret", "bullet", 1.7f);
    AddTurret<QXSniperTurretComponent>(castle, "SniperTurret", "tracer", 2.4f);
    AddShotgunTurret(castle);
    AddLobber<QXBombLauncherComponent>(castle, "BombLauncher", "bomb", 50.f);
    AddLobber<QXMortarComponent>(castle, "Mortar", "mortar-shell", 75.f);
    AddGuards(castle);
    AddPayer<QXCoinGeneratorComponent>(castle, "CoinGenerator");
    AddPayer<QXGemGeneratorComponent>(castle, "GemGenerator");
    castle.FlatCoinBoostComponent = AddPayer<QXFlatCoinBoostComponent>(castle, "FlatCoinBoost");
    castle.FlatHPBoostComponent = AddBooster<QXFlatCastleHPBoostComponent>(castle, "CastleHPBooster", "armoured");
    castle.CastleHPRegenComponent = AddBooster<QXCastleHPRegenComponent>(castle, "CastleHPRegen", "living");
}

} // namespace Kitbag
