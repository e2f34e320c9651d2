/*
 * Carries a unit from its spawn data to its death. Init works out the health, dresses the sprites,
 * grips the weapon, starts the state machine and picks the attack state that belongs to the
 * weapon. Damage enters through TakeDamage, which scales it and passes it to LoseHealth; the loss
 * that uses up the health moves the unit to Dead. CheckBounds also ends there, so both ways to die
 * go through SetTransition, where the flag _isDead is set for good. Damage, range, reload time and
 * speed are not kept but looked up anew by weapon and level.
 */
#include "games/kitbag/units/QXSoldier.h"

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/HitFlash.h"
#include "framework/utils/DruneMath.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXLoadoutData.h"
#include "games/kitbag/config/QXSoldierVisualsConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "games/kitbag/units/WeaponGrip.h"

namespace Kitbag {
namespace {

using Combat::Weapons;

constexpr float BoundsCheckInterval = 5.f;
/// An enemy beyond this x who has left the lane would never come into reach.
constexpr float EnemySideX = 28.f;
constexpr float LaneBottom = 32.f;
constexpr float LaneTop = 50.f;
/// How far above the castle's highest spawn point the draw order still changes.
constexpr float DrawOrderHeadroom = 10.f;

float FullHealthOf(const QXSoldierSpawnData& data) {
    const float health = Weapons().GetSoldierBaseHealth(data.SoldierType, data.SoldierLevel, data.Team) +
                         Weapons().GetSoldierBonusHealth(data.WeaponType, data.WeaponLevel, data.Team);
    if (data.Team == QXTeam::Player)
        return health;
    const QXWaveConfig& world = QXGameManager::CurrentWaveConfig();
    // Enemy health grows geometrically with the loops: a sum of 100, a wave multiplier of 1.5, a
    // loop multiplier of 2 and a LoopCount of 3 give 100 * 1.5 * 2^3 = 1200. At LoopCount 0 the
    // power is 1.
    return health * world.EnemyHealthMultiplier *
           std::pow(Weapons().EnemyHPMultiplierPerLoop(), float(world.LoopCount));
}

/// These hurt so often that their victims would stay white.
bool IsContinuous(QXPlaceableName weapon) {
    using enum QXPlaceableName;
    return weapon == TankWithBlade || weapon == TankWithFlameThrower || weapon == TankWithShocker;
}

} // namespace

void QXSoldier::Init(const QXSoldierSpawnData& data) {
    // Has to come first: IsEnemy and Heading read the team from _data, and the landing point needs
    // the castle as well.
    Enlist(data, FullHealthOf(data));
    Object().SetLayer(IsEnemy() ? EnemyLayer : PlayerLayer);
    Face(Heading());
    SetVisuals();
    _hitFlash->Init();
    _parachuteLandingPoint = FindLandingPoint();
    InitStateManager();
    _attackState = GetState(_attackStateByWeapon.At(data.WeaponType));
    OutOfBoundsCheck = Sequence(this).Wait(BoundsCheckInterval).Call([this] { CheckBounds(); }).Forever();
}

void QXSoldier::Enlist(const QXSoldierSpawnData& data, float health) {
    _data = data;
    _playerCastle = Combat::Spawner().PlayerCastle;
    // Read once per unit, so a talent that changes later does not reach soldiers already on the
    // field.
    _damageIncreaseTalentBonus = Combat::TalentBonus(QXTalentType::DamageIncrease);
    // The maximum goes in before the current value, because SetCurrentHealth draws the bar from
    // both.
    SetMaxHealth(health);
    SetCurrentHealth(health);
}

void QXSoldier::SetVisuals() {
    const QXSoldierVisualsConfig& visuals = *QXGameManager::Instance()->SoldierVisualsConfig;
    const bool isParatrooper = _data.SoldierType == QXPlaceableName::Paratrooper;
    // Paratroopers borrow the regular soldier's head and torso. _data keeps their real type.
    const QXPlaceableName look = isParatrooper ? QXPlaceableName::Soldier : _data.SoldierType;
    _head->SetSprite(visuals.GetHeadVisual(_data.Team, look, _data.SoldierLevel));
    _torso->SetSprite(visuals.GetTorsoVisual(_data.Team, look, _data.SoldierLevel));
    _weapon->SetSprite(visuals.GetWeaponVisual(_data.WeaponType, _data.WeaponLevel));
    _healthBar->_foregroundImage->SetColor(IsEnemy() ? FeedbackTemplates::HostileHealth
                                                     : FeedbackTemplates::FriendlyHealth);
    // This rescales the weapon, so the muzzle's scale can be worked out only afterwards.
    GripWeapon(*this);
    // Flashes are sized in world units, however the weapon is scaled.
    Muzzle->SetLocalPosition(Vec3(_weapon->GetSprite().Point("muzzle"), 0.f));
    // Undoes the scales of the body and the weapon: 2 * 0.5 gives a local scale of 1, and 2 * 0.25
    // gives 2. The weapon's y scale must not be 0.
    Muzzle->SetLocalScale(1.f / (BodyScale * Weapon().LocalScale().y));
}

void QXSoldier::SetTransition(QXSoldierState toStateID) {
    if (_isDead)
        return;
    // Set before the base class acts, so that a further call made while Dead is being entered is
    // already turned away.
    _isDead = toStateID == QXSoldierState::Dead;
    StateManager::SetTransition(toStateID);
}

void QXSoldier::Face(float direction) {
    // Takes just the sign of the direction: -1 and -7 both give the scale (-2, 2, 2).
    Animator->Object().SetLocalScale({std::copysign(BodyScale, direction), BodyScale, BodyScale});
}

void QXSoldier::SetCurrentHealth(float health) {
    // Not clamped: a hit of 30 on 10 health stores -20, so a test for life must be `> 0`, not `!=
    // 0`.
    _currentHealth = health;
    _healthBar->RefreshHealthBarWithCurrentHP(health, _maxHealth);
}

void QXSoldier::TakeDamage(float damage, QXPlaceableName damagingWeapon) {
    if (!CanBeHurt())
        return;
    // The player's general damage talent is applied on the victim's side, to enemies alone: with a
    // bonus of 0.2, a hit of 50 costs 60.
    const float bonus = IsEnemy() ? _damageIncreaseTalentBonus : 0.f;
    LoseHealth(damage * (1.f + bonus), damagingWeapon, !IsContinuous(damagingWeapon));
}

bool QXSoldier::CanBeHurt() const {
    // The flag is needed beside the health, since CheckBounds kills units that have health left.
    // The health test comes first and also stops a unit that is not enlisted yet, before IsSpared
    // reads the castle.
    return _currentHealth > 0.f && !_isDead && !IsSpared();
}

/// Once the castle is down the wave must not be won any more, not even by a grenade that was already in the air.
bool QXSoldier::IsSpared() const {
    return IsEnemy() && _playerCastle->CurrentHealth() <= 0.f;
}

// Expects the caller to have asked CanBeHurt: another call on a dead enemy would count a second
// kill.
void QXSoldier::LoseHealth(float damage, QXPlaceableName damagingWeapon, bool flash) {
    HealthBar().SetActive(true);
    SetCurrentHealth(_currentHealth - damage);
    if (flash) {
        _hitFlash->Flash();
        _hitSpark->Emit(1);
    }
    if (_currentHealth > 0.f)
        return;
    // The weapon of the last hit gets the kill, whatever share of the damage it did.
    if (IsEnemy())
        SetKillCountOf(damagingWeapon, TruncateToInt(KillCountOf(damagingWeapon) + 1.0));
    SetTransition(QXSoldierState::Dead);
}

float QXSoldier::Damage() const {
    return Weapons().GetDamage(_data.WeaponType, _data.WeaponLevel, _data.Team);
}

float QXSoldier::AttackRange() const {
    return Weapons().GetRange(_data.WeaponType, _data.WeaponLevel);
}

float QXSoldier::ReloadTime() const {
    return Weapons().GetReloadTime(_data.WeaponType, _data.WeaponLevel, _data.Team);
}

float QXSoldier::MoveSpeed() const {
    return Weapons().GetMoveSpeed(_data.WeaponType, _data.WeaponLevel, _data.SoldierType, _data.SoldierLevel);
}

SceneObject& QXSoldier::Weapon() const {
    return _weapon->Object();
}

SceneObject& QXSoldier::VisualParent() const {
    return _hitFlash->Object();
}

SceneObject& QXSoldier::HealthBar() const {
    return _healthBar->Object();
}

/// Those lower on the screen are drawn in front.
void QXSoldier::OnFrame() {
    if (CurrentStateID() == QXSoldierState::Connection)
        return;
    const QXCastle& castle = *_playerCastle;
    const Vec3 position = Object().Position();
    // With y bounds of 30 and 40 and z bounds of 0 and 2, the headroom stretches the y range to 30
    // to 50, so y = 40 gives z = 1.
    const float z = DruneMath::Remap(position.y, castle.LowerBoundY(), castle.UpperBoundY() + DrawOrderHeadroom,
                                     castle.LowerBoundZ(), castle.UpperBoundZ());
    if (z != position.z)
        Object().SetPosition({position.x, position.y, z});
}

Vec3 QXSoldier::FindLandingPoint() const {
    const Transform& point =
        IsEnemy() ? *Combat::Spawner().EnemyParatrooperLandPoint : *_playerCastle->ParatrooperLandPoint;
    // Reuses the offset drawn at the spawn, so paratroopers of one side land in the same formation
    // in which they started.
    return point.Position() + Vec3(_data.SpawnPositionVarianceX, _data.SpawnPositionVarianceY, 0.f);
}

void QXSoldier::CheckBounds() {
    const Vec3 position = Object().Position();
    // An enemy at (30, 31) is astray, one at (30, 40) is in the lane, and one at (20, 31) is left
    // alone because it is already past the enemy's side.
    const bool isAstray = position.x >= EnemySideX && (position.y < LaneBottom || position.y > LaneTop);
    if (!IsEnemy() || !isAstray || IsSpared())
        return;
    Log::Info("Oh no!");
    SetTransition(QXSoldierState::Dead);
}

} // namespace Kitbag
