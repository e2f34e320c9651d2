/*
 * Builds the four enemy tanks: a plain one, and three that add a close range weapon. AddTank does
 * the common part, with visuals for each level, a blow-up point and the states, and the special
 * builders then mount a weapon and pass its controller and damages to the tank. Places for guns
 * and weapons are read from named points in the hull sprites, so new art can move them without a
 * change here.
 */
#include "games/kitbag/scenes/battle/TankTemplates.h"

#include "framework/feedback/HitFlash.h"
#include "games/kitbag/config/BattlefieldConfig.h"
#include "games/kitbag/scenes/battle/UnitParts.h"
#include "games/kitbag/scenes/common/Effects.h"
#include "games/kitbag/units/states/QXSoldierDeadState.h"
#include "games/kitbag/units/states/QXSoldierIdleState.h"
#include "games/kitbag/units/tanks/QXTankBossAttackState.h"
#include "games/kitbag/units/tanks/QXTankBossWalkState.h"
#include "games/kitbag/units/tanks/QXTankBossWithFlameThrower.h"
#include "games/kitbag/units/tanks/QXTankBossWithShocker.h"
#include "games/kitbag/units/tanks/QxTankBossWithBlade.h"

namespace Kitbag {
namespace {

/// A tank is hit, and blocks the way, at its nose. It is under fire all the time, so it flashes only faintly.
constexpr UnitBuild TankBuild{.mass = 2.5f, .radius = 0.9f, .attackPoint = {-3.2f, ChestHeight}, .flash = 0.3f};
constexpr Vec3 HullCenter{0.f, 2.f, 0.f};

// Levels count from 0, so the first gun is kitbag/art/tanks/gun@level0.
Sprite TankSprite(const std::string& name, int level) {
    return fmt::format("kitbag/art/tanks/{}@level{}", name, level);
}

// Reads the point from the hull picture of that level. The tank's Name must be set by then, since
// it chooses the picture.
Vec3 PointOn(const QXSoldier& tank, int level, std::string_view point) {
    return Vec3(TankSprite(NameOf(tank.Name), level).Point(point), 0.f);
}

// Must be called for the levels in rising order from 0: the visuals are stored by level, but the
// guns are appended, and their index matches the level just because of that order.
void AddLevel(QXTankBoss& tank, int level) {
    SceneObject& visual = tank.VisualParent().AddChild(fmt::format("Level{}", level));
    const SpriteRenderer& gun = AddUnitSprite(visual, "Gun", TankSprite("gun", level), PointOn(tank, level, "gun"));
    AddUnitSprite(visual, "Hull", TankSprite(NameOf(tank.Name), level));
    SpriteEffects::AddToAll(visual);
    tank._tankVisualsByLevel[level] = visual;
    tank.gunTransformsByLevel.emplace_back(gun.Object());
}

// Standing idle and dying use the ordinary soldier states; walking and attacking have tank
// versions. The tank starts out walking.
void AddStates(QXTankBoss& tank) {
    AddState<QXTankBossWalkState>(tank);
    AddState<QXSoldierIdleState>(tank);
    AddState<QXSoldierDeadState>(tank)._deadParticleTemplate = ExplosionEffect();
    auto& attack = AddState<QXTankBossAttackState>(tank);
    attack._tankBoss = tank;
    // This flash is one live instance that stays under the tank, whereas the shell and the
    // explosion are kept as templates. It is turned half round because the tank's nose is on the
    // negative x side.
    attack._fireParticle = CannonFlashEffect(3.f).Instantiate({.parent = tank, .rotation = RotationZ(180.f)});
    attack._projectileTemplate = MissileEffect("kitbag/art/tanks/shell");
    attack._explosionParticle = ExplosionEffect();
    tank.SetInitialState(QXSoldierState::TankWalk);
}

// Makes any kind of tank, as long as Tank derives from QXTankBoss. The name is set first because
// AddLevel finds the sprites by it.
template <class Tank>
Tank& AddTank(SceneObject& parent, QXPlaceableName name) {
    Tank& tank = parent.AddChild(NameOf(name)).Add<Tank>();
    tank.Name = name;
    tank.Object().SetLayer(QXSoldier::EnemyLayer);
    AddUnitParts(tank, TankBuild);
    // A tank holds nothing; this is only where it blows up.
    tank._weapon = AddUnitSprite(tank.VisualParent(), "Weapon", {}, HullCenter);
    for (int level = 0; level < BattlefieldConfig::TankLevelCount; ++level)
        AddLevel(tank, level);
    AddStates(tank);
    return tank;
}

/// Also notes where the weapon is mounted at each level.
template <class Weapon>
Weapon& AddCloseRangeWeapon(QXTankBoss& tank, OrderedMap<int, Vec3>& offsetsByLevel) {
    // The offsets for all levels are noted now, so that the weapon can be moved when the level
    // changes. It is first placed at that of level 0.
    for (int level = 0; level < BattlefieldConfig::TankLevelCount; ++level)
        offsetsByLevel[level] = PointOn(tank, level, "weapon");
    Weapon& weapon = tank.VisualParent().AddChild("CloseRangeWeapon", offsetsByLevel[0]).Add<Weapon>();
    // The weapon looks for targets on the player's layer alone, so it passes over other tanks,
    // which are on the enemy layer.
    weapon._targetLayerMask = {QXSoldier::PlayerLayer};
    return weapon;
}

QXSoldier& BuildTankWithBlade(SceneObject& parent) {
    auto& tank = AddTank<QxTankBossWithBlade>(parent, QXPlaceableName::TankWithBlade);
    auto& blade = AddCloseRangeWeapon<QXTankBladeController>(tank, tank._tankBladeOffsetsByLevel);
    tank._bladeController = blade;
    tank._bladeDamagesByLevel = BattlefieldConfig::Get().BladeDamages;
    // Taken after AddTank, which has by then filled the list with one gun per level.
    tank._bladeGunTransformsByLevel = tank.gunTransformsByLevel;
    tank._bladeSprite = "kitbag/art/tanks/blade";
    // The renderer gets no picture here; the path is kept beside it in _bladeSprite.
    tank._bladeSpriteRenderer = AddUnitSprite(blade.Object(), "Blade");
    // In front of those whom it cuts.
    tank._bladeSpriteRenderer->SortingOrder = UnitOrder + 1;
    blade._blade = tank._bladeSpriteRenderer->Object();
    return tank;
}

QXSoldier& BuildTankWithFlameThrower(SceneObject& parent) {
    auto& tank = AddTank<QXTankBossWithFlameThrower>(parent, QXPlaceableName::TankWithFlameThrower);
    auto& flame = AddCloseRangeWeapon<QXTankFlameThrowerController>(tank, tank._tankFlameThrowerOffsetsByLevel);
    tank._flameThrowerController = flame;
    tank.flameThrowerDamagesByLevel = BattlefieldConfig::Get().FlameThrowerDamages;
    // The flames start from the weapon's own object, so they move with it.
    flame._flameOrigin = flame.Object();
    flame._flameEffectTemplate = FlameEffect();
    return tank;
}

QXSoldier& BuildTankWithShocker(SceneObject& parent) {
    auto& tank = AddTank<QXTankBossWithShocker>(parent, QXPlaceableName::TankWithShocker);
    auto& shocker = AddCloseRangeWeapon<QXTankShockerController>(tank, tank._tankShockerOffsetByLevel);
    tank._shockerController = shocker;
    tank.shockerDamagesByLevel = BattlefieldConfig::Get().ShockerDamages;
    // As with the flames, the shock starts at the weapon's own object.
    shocker._shockerOrigin = shocker.Object();
    shocker._shockerEffectTemplate = ShockEffect();
    return tank;
}

} // namespace

// The lambda fixes the name and returns the tank as a plain QXSoldier, as the template's type
// asks. The other three have builders of that shape already.
Template<QXSoldier> TankTemplate() {
    return [](SceneObject& parent) -> QXSoldier& { return AddTank<QXTankBoss>(parent, QXPlaceableName::Tank); };
}

Template<QXSoldier> TankWithBladeTemplate() {
    return &BuildTankWithBlade;
}

Template<QXSoldier> TankWithFlameThrowerTemplate() {
    return &BuildTankWithFlameThrower;
}

Template<QXSoldier> TankWithShockerTemplate() {
    return &BuildTankWithShocker;
}

} // namespace Kitbag
