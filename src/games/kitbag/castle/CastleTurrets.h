#pragma once

#include "engine/tween/Tween.h"
#include "games/kitbag/castle/CastleWeapon.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class ParticleSystem;
}

namespace Kitbag {

/// Fires a straight shot at each of the first enemies in range.
class CastleTurret : public CastleWeapon {
public:
    /// Hidden at the muzzle; every shot is a copy of it.
    Ref<SceneObject> _projectileTemplate;
    std::vector<Ref<ParticleSystem>> _nozzleParticles;

    void TryAttack() override;
    void Disable() override;
    /// The shots in flight vanish without a hit.
    void Dispose();

protected:
    struct Settings {
        float Cooldown;
        float Range;
        float TravelTime;
        int TargetCount;
        QXPlaceableName Name;
        const char* Sound;
        float Volume;
    };

    virtual Settings GetSettings() const = 0;
    virtual void OrderTargets(Enemies&) const {}
    virtual Vec3 ShotOrigin(std::size_t /*shot*/) const { return _projectileTemplate->Position(); }

    float Cooldown() const override { return GetSettings().Cooldown; }
    void OnDestroy() override { Dispose(); }

private:
    struct Shot {
        Ref<SceneObject> Projectile;
        Tween Travel;
    };

    void Fire(Vec3 origin, Ref<QXSoldier> enemy);
    void Hit(Ref<QXSoldier> enemy, Ref<SceneObject> projectile);

    std::vector<Shot> _shots;
};

class QXNormalTurretComponent : public CastleTurret {
    Settings GetSettings() const override;
    float Damage() const override;
};

class QXRapidTurretComponent : public CastleTurret {
    Settings GetSettings() const override;
    float Damage() const override;
};

class QXSniperTurretComponent : public CastleTurret {
    Settings GetSettings() const override;
    float Damage() const override;
};

/// Its highest barrel takes the highest target, so that the pellets never cross.
class QXShotgunTurretComponent : public CastleTurret {
public:
    /// From the top down.
    std::vector<Ref<Transform>> _projectileSpawnPoints;

private:
    Settings GetSettings() const override;
    float Damage() const override;
    void OrderTargets(Enemies& targets) const override;
    Vec3 ShotOrigin(std::size_t shot) const override;
};

} // namespace Kitbag
