#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/castle/CastleWeapon.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class ParticleSystem;
}

namespace Kitbag {

/// Throws a bomb at where the first enemy in range stands, and hurts whoever is around when it lands.
class CastleLobber : public CastleWeapon {
public:
    /// Hidden at the muzzle; every bomb is a copy of it.
    Ref<SceneObject> _projectileTemplate;
    Template<> _explosionParticle;
    Ref<ParticleSystem> _nozzleParticle;

    void TryAttack() override;
    void Disable() override;
    /// The bomb in flight vanishes without a blast.
    void Dispose();

protected:
    struct Settings {
        float Cooldown;
        float Range;
        float TravelTime;
        float ExplosionRadius;
        QXPlaceableName Name;
        const char* Sound;
    };

    virtual Settings GetSettings() const = 0;

    float Cooldown() const override { return GetSettings().Cooldown; }
    void OnDestroy() override { Dispose(); }

private:
    void Lob(Vec3 impactPoint);
    void Explode(Vec3 impactPoint, Ref<SceneObject> bomb);

    Ref<SceneObject> _projectileTransform;
    Tween _projectileRotateTween;
    Tween _projectileTravelTween;
};

class QXBombLauncherComponent : public CastleLobber {
    Settings GetSettings() const override;
    float Damage() const override;
};

class QXMortarComponent : public CastleLobber {
    Settings GetSettings() const override;
    float Damage() const override;
};

} // namespace Kitbag
