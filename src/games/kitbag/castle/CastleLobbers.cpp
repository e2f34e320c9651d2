/*
 * Drives the castle weapons that throw a bomb in an arc. TryAttack picks a target and sets the
 * timer, Lob clones the hidden template and starts two tweens, and the end of the travel tween
 * calls Explode, which deals the damage. The bomb and its tweens are kept as members so that
 * Dispose can stop a flight when the weapon is disabled or destroyed.
 */
#include "games/kitbag/castle/CastleLobbers.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {
namespace {

constexpr float JumpHeight = 10.f;
constexpr float NoseDownDegrees = -180.f;
constexpr PlayClipOptions Boom{.volume = 0.5f, .pitchVariance = 0.1f};

} // namespace

void CastleLobber::TryAttack() {
    const Settings settings = GetSettings();
    const Enemies targets = EnemiesInRange(settings.Range);
    // An empty range costs just 0.5 seconds before the next look, instead of the full cooldown.
    _timer = targets.empty() ? ShortTimer : settings.Cooldown;
    if (targets.empty())
        return;
    // Takes the position as it is now: the bomb lands there even if the enemy has walked on, and
    // may then hit others or nobody.
    Lob(targets.front()->Object().Position());
    SoundManager::PlayClip(settings.Sound, Boom);
    _nozzleParticle->Play();
}

void CastleLobber::Lob(Vec3 impactPoint) {
    const float seconds = GetSettings().TravelTime;
    const Ref bomb = Clone(*_projectileTemplate, Object());
    bomb->SetPosition(_projectileTemplate->Position());
    bomb->SetActive(true);
    _projectileTransform = bomb;
    // Shares its duration with the jump, so the half turn ends just as the bomb lands.
    _projectileRotateTween = RotateBy(bomb, {0.f, 0.f, NoseDownDegrees}, seconds).With(Ease::Linear);
    _projectileTravelTween = JumpTo(bomb, impactPoint, JumpHeight, 1, seconds)
                                 .OnComplete(Call(*this, &CastleLobber::Explode, impactPoint, bomb));
}

void CastleLobber::Explode(Vec3 impactPoint, Ref<SceneObject> bomb) {
    _explosionParticle.InstantiateAt(impactPoint);
    Destroy(bomb);
    // A bomb that lands after the last enemy has died still bursts and disappears, but causes no
    // shake or hit sound.
    if (!AreEnemiesAlive())
        return;
    const Settings settings = GetSettings();
    for (const Ref<QXSoldier>& enemy : EnemiesWithin(settings.ExplosionRadius, impactPoint))
        enemy->TakeDamage(Damage(), settings.Name);
    QXGameManager::Instance()->ShakeScreen();
    SoundManager::PlayClip("GrenadeHit", Boom);
}

void CastleLobber::Disable() {
    CastleWeapon::Disable();
    Dispose();
}

void CastleLobber::Dispose() {
    _projectileRotateTween.Kill();
    // Stopped before the bomb is destroyed, since this tween carries the call to Explode.
    _projectileTravelTween.Kill();
    Destroy(_projectileTransform);
}

CastleLobber::Settings QXBombLauncherComponent::GetSettings() const {
    return {.Cooldown = Config().BombLauncherCooldown,
            .Range = Config().BombLauncherRange,
            .TravelTime = Config().BombLauncherProjectileTravelTime,
            .ExplosionRadius = Config().BombLauncherExplosionRadius,
            .Name = QXPlaceableName::CastleBombLauncher,
            .Sound = "BombLauncherFire"};
}

float QXBombLauncherComponent::Damage() const {
    return Config().BombLauncherDamage();
}

CastleLobber::Settings QXMortarComponent::GetSettings() const {
    return {.Cooldown = Config().MortarCooldown,
            .Range = Config().MortarRange,
            .TravelTime = Config().MortarProjectileTravelTime,
            .ExplosionRadius = Config().MortarExplosionRadius,
            .Name = QXPlaceableName::CastleMortar,
            .Sound = "MortarFire"};
}

float QXMortarComponent::Damage() const {
    return Config().MortarDamage();
}

} // namespace Kitbag
