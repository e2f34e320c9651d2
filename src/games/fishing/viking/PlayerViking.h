#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/stats/FixedStat.h"
#include "framework/stats/IStatsHolder.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/enemies/EmissionFlash.h"
#include "games/fishing/lake/FishBonus.h"

#include <deque>

namespace Engine {
class Animator;
struct AnimationEvent;
class Image;
class Label;
} // namespace Engine

namespace Drune {
class HealthBar;
}

namespace _Fishing {

class Enemy;
class EnemySpawner;
class VikingAxe;

/// The fighter on the shore. He throws by himself, one unit of ammunition a throw, at the living enemies in order of
/// their x, and never sends more axes at one than its expected health needs. He owns the game's two counters, food and
/// ammunition, and the queue of bonuses from eaten rare fish. His death loses the level.
class PlayerViking : public Component, public IStatsHolder {
public:
    static constexpr const char* AttackDamageId = "VikingAttackDamage";
    static constexpr const char* AttackSpeedId = "VikingAttackSpeed";
    static constexpr const char* LifestealId = "VikingLifesteal";
    static constexpr const char* MultipleShotId = "VikingMultipleShot";
    static constexpr const char* FoodMultiplierId = "FoodMultiplier";

    /// Raised after every change of a counter.
    static inline Event<> OnFoodCountChanged;
    static inline Event<> OnAmmoCountChanged;

    Ref<EnemySpawner> _enemySpawner;
    Ref<Label> _foodCountText;
    Ref<Label> _ammoCountText;
    /// Blink while their counter is low.
    Ref<Image> _ammoWarning;
    Ref<Image> _healthWarning;
    /// Made under the viking at the torso when he is hit.
    Template<> _getHitParticleTemplate;
    /// Where his numbers appear.
    Ref<Transform> Head;
    /// What enemies and arrows aim at.
    Ref<Transform> Torso;
    /// The axes in his hands; each throw flies a copy.
    Ref<VikingAxe> RightAxe;
    Ref<VikingAxe> LeftAxe;
    Ref<HealthBar> _healthBar;
    /// "ThrowLeft", "ThrowRight", "Die1", "Die2", with the float "AttackSpeed". The throws raise the event
    /// "AttackMoment" with -1 for the left hand.
    Ref<Animator> _animator;
    /// Made under its template's parent when he is healed.
    Template<> _healthBurstParticleTemplate;
    float MaxHealth = 100.f;
    /// Divided by every rise of the attack speed, down to `MinPauseBetweenAttacks`.
    float PauseBetweenAttacks = 0.5f;
    float AxeSpeed = 16.f;
    int InitialFoodCount = 20;
    int _ammoWarningAmount = 5;
    float _healthWarningAmount = 20.f;
    /// One icon of the bonus queue, made under `_fishImageParent`.
    Template<Image> _fishImageTemplate;
    Sprite _fireFishIcon;
    Sprite _snowFishIcon;
    Sprite _toxicFishIcon;
    /// The row of bonus icons, shown while the queue holds any.
    Ref<SceneObject> _fishImageParent;

    FixedStat AttackDamage{30.0};
    FixedStat AttackSpeed{1.0};
    /// The share of the damage dealt that heals him.
    FixedStat Lifesteal{0.0};
    /// Axes a throw, rounded half to even.
    FixedStat MultipleShot{1.0};
    FixedStat FoodMultiplier{1.0};

    /// The blinking of the two warnings while their counter is low.
    Tween AmmoWarningSequence;
    Tween HealthWarningSequence;

    static constexpr float MinPauseBetweenAttacks = 0.4f;
    /// He begins every level without ammunition.
    static constexpr int InitialAmmoCount = 0;

    static float AmmoCount() { return _ammoCount; }
    static void SetAmmoCount(float count);
    static float FoodCount() { return _foodCount; }
    static void SetFoodCount(float count);

    float CurrentHealth() const { return _currentHealth; }
    /// Also refreshes the health bar and the health warning.
    void SetCurrentHealth(float health);
    bool IsDead() const { return _isDead; }
    /// The bonuses that the next axes carry, oldest first.
    const std::deque<FishBonus>& FishBonuses() const { return _fishBonuses; }

    /// Restarts the attack loop with the pause as it stands now. A dead viking does not attack.
    void StartAttackSequence();
    /// The moment of release in a throw animation; -1 is the left hand.
    void OnAttackMoment(int side);
    void TakeDamage(float damage);
    void GetHealed(float heal);
    void AcquireFishBonus(FishBonus bonus);
    /// One of the four stats that upgrades raise; throws `std::out_of_range` naming "effectName" for any other.
    FixedStat& GetStat(std::string_view effectName);

    void DebugTakeDamage() { TakeDamage(50.f); }
    void DebugDie() { TakeDamage(_currentHealth); }
    void DebugGetFood() { SetFoodCount(FoodCount() + 500.f); }
    void DebugGetAmmo() { SetAmmoCount(AmmoCount() + 50.f); }

    void ListStats(StatList& stats) override;

protected:
    /// After the run controller, before the hook and the cards that read the counters.
    int ExecutionOrder() const override { return -90; }
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void AttackStep();
    Ref<Enemy> FindTarget() const;
    bool HasTarget() const;
    void ThrowAxe(VikingAxe& hand, Enemy& target);
    void OnAnimationEvent(const AnimationEvent& event);
    void RefreshFoodUI();
    void RefreshAmmoUI();
    void RefreshHealthWarning();
    void OnAttackSpeedChanged(double previous, double current);
    void ShowNumber(float amount, Color color);
    void Die();
    Sprite IconOf(FishBonus bonus) const;

    static inline float _ammoCount = 0.f;
    static inline float _foodCount = 0.f;

    float _currentHealth = 0.f;
    Tween _attackSequence;
    bool _willThrowLeftAxe = false;
    bool _isDead = false;
    EmissionFlash _flash;
    std::deque<FishBonus> _fishBonuses;
    std::deque<Ref<SceneObject>> _fishBonusImages;
};

} // namespace _Fishing
