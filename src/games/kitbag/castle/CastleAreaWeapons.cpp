/*
 * Runs the castle weapons that hurt enemies within a circle at a fixed interval. OnFrame watches
 * for the battle starting or stopping and passes the change to ShowWorking, which switches the
 * visible effect, while TryAttack strikes with numbers that each subclass reads from the config.
 * The saw also owns an endless spin tween, which Enable must create before ShowWorking can resume
 * it.
 */
#include "games/kitbag/castle/CastleAreaWeapons.h"

#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

void CastleAreaWeapon::Enable() {
    CastleWeapon::Enable();
    // After a revive the weapon stands idle, whatever it last saw before the castle fell.
    _previousIsBattleStarted = false;
}

void CastleAreaWeapon::OnFrame() {
    const bool isBattleStarted = IsBattleStarted();
    // Stores the new state while comparing it with the old, so ShowWorking runs once per change
    // and not on each frame. A weapon enabled in mid-battle starts from false and lights up on its
    // next frame.
    if (std::exchange(_previousIsBattleStarted, isBattleStarted) != isBattleStarted)
        ShowWorking(isBattleStarted);
    CastleWeapon::OnFrame();
}

void CastleAreaWeapon::TryAttack() {
    // Returns before the timer is set. With enemies alive but outside the radius, the full
    // interval still starts again.
    if (!AreEnemiesAlive())
        return;
    const Settings settings = GetSettings();
    for (const Ref<QXSoldier>& enemy : EnemiesWithin(settings.Radius, _attackPoint->Position())) {
        enemy->TakeDamage(Damage(), settings.Name);
        PlayHitSound();
    }
    _timer = settings.Interval;
}

CastleAreaWeapon::Settings QXFlameThrowerComponent::GetSettings() const {
    return {Config().FlameThrowerDamageInterval, Config().FlameThrowerRadiusFromAttackPoint,
            QXPlaceableName::CastleFlameThrower};
}

float QXFlameThrowerComponent::Damage() const {
    return Config().FlameThrowerDamage();
}

void QXFlameThrowerComponent::ShowWorking(bool isWorking) {
    _flameParticle->SetActive(isWorking);
    if (isWorking)
        SoundManager::PlayClip("Flamethrower");
}

void QXFlameThrowerComponent::Disable() {
    CastleAreaWeapon::Disable();
    // Puts the flame out directly, as the weapon may be disabled in mid-battle, before OnFrame has
    // seen the battle stop.
    ShowWorking(false);
}

CastleAreaWeapon::Settings QXSawComponent::GetSettings() const {
    return {Config().SawDamageInterval, Config().SawRadiusFromAttackPoint, QXPlaceableName::CastleSaw};
}

float QXSawComponent::Damage() const {
    return Config().SawDamage();
}

void QXSawComponent::Enable() {
    CastleAreaWeapon::Enable();
    // Enable can come again after a revive, so the former spin is killed before a new one replaces
    // it.
    Dispose();
    _sawSpinTween = RotateBy(_sawVisual, {0.f, 0.f, 360.f}, 1.f).With(Ease::Linear).Forever();
    _sawSpinTween.Pause();
}

void QXSawComponent::Disable() {
    CastleAreaWeapon::Disable();
    Dispose();
}

void QXSawComponent::ShowWorking(bool isWorking) {
    if (isWorking)
        _sawSpinTween.Resume();
    else
        _sawSpinTween.Pause();
}

void QXSawComponent::PlayHitSound() const {
    SoundManager::PlayClip("SawHit", {.volume = 0.1f, .pitchVariance = 0.1f});
}

CastleAreaWeapon::Settings QXShockerComponent::GetSettings() const {
    return {Config().ShockerDamageInterval, Config().ShockerRadiusFromAttackPoint, QXPlaceableName::CastleShocker};
}

float QXShockerComponent::Damage() const {
    return Config().ShockerDamage();
}

void QXShockerComponent::Disable() {
    CastleAreaWeapon::Disable();
    ShowWorking(false);
}

void QXShockerComponent::PlayHitSound() const {
    SoundManager::PlayClip("Shocker", {.volume = 0.05f, .pitchVariance = 0.1f});
}

} // namespace Kitbag
