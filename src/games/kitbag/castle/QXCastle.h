#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/units/IAttackable.h"

#include <map>

namespace Engine {
class SpriteRenderer;
}

namespace Drune {
class HealthBar;
class HitFlash;
} // namespace Drune

namespace Kitbag {

class QXCastleComponentManager;
class QXCastleHPRegenComponent;
class QXFlatCastleHPBoostComponent;
class QXFlatCoinBoostComponent;

/// The player's castle: what the enemy marches on, where soldiers come out, and what carries the equipment.
class QXCastle : public Component, public IAttackable {
public:
    Ref<QXCastleComponentManager> ComponentManager;
    Ref<QXFlatCoinBoostComponent> FlatCoinBoostComponent;
    Ref<QXFlatCastleHPBoostComponent> FlatHPBoostComponent;
    Ref<QXCastleHPRegenComponent> CastleHPRegenComponent;
    Ref<Transform> _attackPoint;
    Ref<Drune::HealthBar> _healthBar;
    Ref<Transform> _visual;
    /// The top of the spawn line; the other three follow downwards.
    Ref<Transform> _spawnPointMin;
    Ref<Transform> _spawnPointLow;
    Ref<Transform> _spawnPointHigh;
    Ref<Transform> _spawnPointMax;
    Ref<HitFlash> _hitFlash;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SceneObject> _defaultCastleTop;
    Ref<Transform> FloatingTextOrigin;
    std::vector<Ref<Transform>> _punchableTransforms;
    Ref<Transform> ParatrooperSpawnPoint;
    Ref<Transform> ParatrooperLandPoint;
    Sprite _blueBaseNormalSprite;
    Sprite _blueBaseBrokenSprite;

    /// Empty outside the battle scene.
    static Ref<QXCastle> OfBattle();

    float CurrentHealth() const override { return _currentHealth; }
    /// Held to the maximum; it may fall below 0.
    void SetCurrentHealth(float health) override;
    float MaxHealth() const override;
    /// The maximum follows from the bonuses alone.
    void SetMaxHealth(float) override {}
    void TakeDamage(float damage, QXPlaceableName = QXPlaceableName::None) override;
    Vec3 AttackPoint() const override { return _attackPoint->Position(); }
    Transform& GetTransform() const override { return Object(); }

    /// Full health and the intact look; with `initComponents` the equipment is read again too.
    void ResetCastle(bool initComponents = true);
    void HealCastle();
    void Punch();

    Vec3 GetRandomSpawnPosition(bool isMelee) const;
    float UpperBoundY() const { return _spawnPointMin->Position().y; }
    float UpperBoundZ() const { return _spawnPointMin->Position().z; }
    float LowerBoundY() const { return _spawnPointMax->Position().y; }
    float LowerBoundZ() const { return _spawnPointMax->Position().z; }

    SceneObject& HealthBar() const;
    Sprite CastleSprite() const { return _blueBaseNormalSprite; }
    void SetCastleSprite(Sprite sprite) { _blueBaseNormalSprite = sprite; }

    void TakeDamageDebug() { TakeDamage(500.f); }
    void DieDebug() { TakeDamage(MaxHealth()); }

protected:
    void OnWake() override;

private:
    void Fall();
    void ShowRuin();

    float _currentHealth = 0.f;
    std::map<std::size_t, Tween> _punchTweens;
    Tween _fallSequence;
    Vec3 _visualInitialPosition{0.f};
    float _maxHealthTalentBonus = 0.f;
};

} // namespace Kitbag
