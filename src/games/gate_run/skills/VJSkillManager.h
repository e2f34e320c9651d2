#pragma once

#include "engine/scene/Template.h"
#include "framework/utils/OrderedHashSet.h"
#include "games/gate_run/skills/VJSkillConfig.h"

namespace Engine {
class Camera;
}

namespace VJ {

class VJBoomerang;
class VJSkillCard;

/// Owns the run's skill cards and performs every skill.
class VJSkillManager : public Component {
public:
    /// The skills won in this run, in the order won. Null until the run's first stage makes it.
    static inline std::unique_ptr<OrderedHashSet<const VJSkillConfig*>> PlayerSkills;

    Ref<VJSkillCard> _defaultSkillCard;
    const VJSkillConfig* _defaultSkillConfig = nullptr;
    /// The slots for won skills.
    std::vector<Ref<VJSkillCard>> _skillCards;
    std::vector<const VJSkillConfig*> _allSkills;
    Template<> _shockwaveParticle;
    Template<> _bombTemplate;
    Template<> _bombParticle;
    Template<> _lightningBoltParticle;
    Template<> _pushHammerParticle;
    Template<VJBoomerang> _boomerangTemplate;
    Template<> _firestormTemplate;
    Template<> _firestormExplosionParticle;

    /// The seven skills that chests give.
    const std::vector<const VJSkillConfig*>& AllSkills() const { return _allSkills; }

    static int GetSkillBaseLevel(VJChestReward skill);
    static void IncreaseSkillBaseLevel(VJChestReward skill, int increment);
    static void SetSkillBaseLevel(VJChestReward skill, int level);
    /// The bonuses that follow from the skills' effective levels.
    static void RecalculateSkillValues();

    void InitPlayerSkills();
    void SetCardsEnabled(bool on);
    void AcquireSkill(const VJSkillConfig& config);
    void ReorderSkillCards();
    void RefreshCards();
    /// Spends the energy and performs the skill; the cards guard whether it may.
    void CastSkill(const VJSkillConfig& config);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void CastShockwave(const VJSkillConfig& config);
    Routine Shockwave(float damage);
    void CastPushHammer(const VJSkillConfig& config);
    void CastBomb(const VJSkillConfig& config);
    void Explode(Ref<Transform> bomb, float damage);
    void CastLightningBolt(const VJSkillConfig& config);
    void CastBloodlust();
    void EndBloodlust();
    void CastBoomerang(const VJSkillConfig& config);
    void CastFirestorm(const VJSkillConfig& config);
    void LandFireball(Ref<Transform> fireball, float damage);
    void CastFreeze();
    void ShakeCamera(float seconds, float strength);

    Ref<Camera> _mainCamera;
};

} // namespace VJ
