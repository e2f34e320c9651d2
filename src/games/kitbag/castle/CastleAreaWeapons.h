/*
 * Splits an area weapon into a base that finds and strikes the enemies, and subclasses that supply
 * the numbers, the damage and the visible effect. A new weapon has to fill in GetSettings, Damage
 * and ShowWorking; a hit sound is optional.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "games/kitbag/castle/CastleWeapon.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// Hurts every enemy near the gate, at a steady beat.
class CastleAreaWeapon : public CastleWeapon {
public:
    Ref<Transform> _attackPoint;

    void Enable() override;
    void TryAttack() override;

protected:
    struct Settings {
        // Serves both as the Cooldown and as the pause that TryAttack sets after a strike.
        float Interval;
        float Radius;
        QXPlaceableName Name;
    };

    virtual Settings GetSettings() const = 0;
    /// A wave's battle has started or stopped.
    virtual void ShowWorking(bool isWorking) = 0;
    // Called once for each enemy struck, so five enemies mean five calls in one strike.
    virtual void PlayHitSound() const {}

    float Cooldown() const override { return GetSettings().Interval; }
    void OnFrame() override;

private:
    // The battle state that OnFrame last saw; a difference from the current one triggers
    // ShowWorking.
    bool _previousIsBattleStarted = false;
};

class QXFlameThrowerComponent : public CastleAreaWeapon {
public:
    Ref<SceneObject> _flameParticle;

    void Disable() override;

private:
    Settings GetSettings() const override;
    float Damage() const override;
    void ShowWorking(bool isWorking) override;
};

class QXSawComponent : public CastleAreaWeapon {
public:
    Ref<Transform> _sawVisual;

    void Enable() override;
    void Disable() override;
    void Dispose() { _sawSpinTween.Kill(); }

private:
    Settings GetSettings() const override;
    float Damage() const override;
    void ShowWorking(bool isWorking) override;
    void PlayHitSound() const override;

    Tween _sawSpinTween;
};

class QXShockerComponent : public CastleAreaWeapon {
public:
    Ref<SceneObject> _shockerParticle;

    void Disable() override;

private:
    Settings GetSettings() const override;
    float Damage() const override;
    void ShowWorking(bool isWorking) override { _shockerParticle->SetActive(isWorking); }
    void PlayHitSound() const override;
};

} // namespace Kitbag
