/*
 * Fires straight shots from the castle at one or more enemies at once. TryAttack chooses the
 * targets, pairs each with a muzzle and calls Fire, whose tween ends in Hit, where the damage is
 * dealt. Shots in flight are kept in _shots so that Dispose can remove them when the turret is
 * disabled or destroyed. The turrets differ in their config values and sounds; the shotgun also
 * reorders its targets and shoots from several barrels.
 */
#include "games/kitbag/castle/CastleTurrets.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {
namespace {

/// In front of every unit.
constexpr float ShotDepth = -5.f;

} // namespace

void CastleTurret::TryAttack() {
    const Settings settings = GetSettings();
    Enemies targets = EnemiesInRange(settings.Range);
    _timer = targets.empty() ? ShortTimer : settings.Cooldown;
    if (targets.empty())
        return;
    // Cuts the list before it is ordered, so spawn order decides who is shot at, and OrderTargets
    // just who gets which barrel. With a count of 3, five enemies shrink to three, and two stay
    // two.
    targets.resize(std::min(targets.size(), std::size_t(settings.TargetCount)));
    OrderTargets(targets);
    for (std::size_t i = 0; i < targets.size(); ++i)
        Fire(ShotOrigin(i), targets[i]);
    SoundManager::PlayClip(settings.Sound, {.volume = settings.Volume, .pitchVariance = 0.1f});
    for (const Ref<ParticleSystem>& nozzle : _nozzleParticles)
        nozzle->Play();
}

void CastleTurret::Fire(Vec3 origin, Ref<QXSoldier> enemy) {
    // The aim is fixed at launch and the shot doesn't follow its enemy, yet Hit damages that enemy
    // wherever it stands by then.
    const Vec3 aim(Vec2(enemy->AttackPoint()), ShotDepth);
    // The angle from muzzle to aim: a target 3 right and 3 up gives 45 degrees. The template
    // therefore has to point along +x when unrotated.
    const Quat heading = RotationZ(glm::degrees(std::atan2(aim.y - origin.y, aim.x - origin.x)));
    const Ref projectile = Clone(*_projectileTemplate);
    projectile->SetPosition(origin);
    projectile->SetRotation(heading);
    projectile->SetActive(true);
    const Tween travel = MoveTo(projectile, aim, GetSettings().TravelTime)
                             .With(Ease::Linear)
                             .OnComplete(Call(*this, &CastleTurret::Hit, enemy, projectile));
    // Landed shots have lost their projectile; dropping them here keeps the list from growing with
    // every shot.
    std::erase_if(_shots, [](const Shot& shot) { return !shot.Projectile; });
    _shots.push_back({projectile, travel});
}

void CastleTurret::Hit(Ref<QXSoldier> enemy, Ref<SceneObject> projectile) {
    if (enemy)
        enemy->TakeDamage(Damage(), GetSettings().Name);
    Destroy(projectile);
}

void CastleTurret::Disable() {
    CastleWeapon::Disable();
    Dispose();
}

void CastleTurret::Dispose() {
    // Empties _shots first, so a second Dispose, as when a disabled turret is destroyed, finds
    // nothing to do.
    for (const Shot& shot : std::exchange(_shots, {})) {
        shot.Travel.Kill();
        Destroy(shot.Projectile);
    }
}

CastleTurret::Settings QXNormalTurretComponent::GetSettings() const {
    return {.Cooldown = Config().NormalTurretCooldown,
            .Range = Config().NormalTurretRange,
            .TravelTime = Config().NormalTurretProjectileTravelTime,
            .TargetCount = Config().NormalTurretTargetCount,
            .Name = QXPlaceableName::CastleNormalTurret,
            .Sound = "NormalTurretFire",
            .Volume = 0.1f};
}

float QXNormalTurretComponent::Damage() const {
    return Config().NormalTurretDamage();
}

CastleTurret::Settings QXRapidTurretComponent::GetSettings() const {
    return {.Cooldown = Config().RapidTurretCooldown,
            .Range = Config().RapidTurretRange,
            .TravelTime = Config().RapidTurretProjectileTravelTime,
            .TargetCount = Config().RapidTurretTargetCount,
            .Name = QXPlaceableName::CastleRapidTurret,
            .Sound = "MinigunTurretFire",
            .Volume = 0.2f};
}

float QXRapidTurretComponent::Damage() const {
    return Config().RapidTurretDamage();
}

CastleTurret::Settings QXSniperTurretComponent::GetSettings() const {
    return {.Cooldown = Config().SniperTurretCooldown,
            .Range = Config().SniperTurretRange,
            .TravelTime = Config().SniperTurretProjectileTravelTime,
            .TargetCount = Config().SniperTurretTargetCount,
            .Name = QXPlaceableName::CastleSniperTurret,
            .Sound = "SniperTurretFire",
            .Volume = 0.2f};
}

float QXSniperTurretComponent::Damage() const {
    return Config().SniperTurretDamage();
}

CastleTurret::Settings QXShotgunTurretComponent::GetSettings() const {
    return {.Cooldown = Config().ShotgunTurretCooldown,
            .Range = Config().ShotgunTurretRange,
            .TravelTime = Config().ShotgunTurretProjectileTravelTime,
            .TargetCount = Config().ShotgunTurretTargetCount,
            .Name = QXPlaceableName::CastleShotgunTurret,
            .Sound = "ShotgunTurretFire",
            .Volume = 0.2f};
}

float QXShotgunTurretComponent::Damage() const {
    return Config().ShotgunTurretDamage();
}

void QXShotgunTurretComponent::OrderTargets(Enemies& targets) const {
    // Targets at heights 1, 4 and 2 come out as 4, 2, 1 to match barrels listed from the top;
    // equal heights keep their spawn order.
    std::ranges::stable_sort(targets, std::greater(), [](const auto& enemy) { return enemy->Object().Position().y; });
}

Vec3 QXShotgunTurretComponent::ShotOrigin(std::size_t shot) const {
    // Wraps around when there are more shots than barrels: with 3 barrels, shot 3 leaves from
    // barrel 0. At least one spawn point is needed, or the remainder divides by zero.
    return _projectileSpawnPoints[shot % _projectileSpawnPoints.size()]->Position();
}

} // namespace Kitbag
