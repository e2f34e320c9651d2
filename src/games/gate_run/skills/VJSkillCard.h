#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/skills/VJSkillConfig.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace VJ {

/// One skill in the run's bottom bar. It fills while its cooldown runs, and casts when tapped with enough energy.
class VJSkillCard : public Component {
public:
    static constexpr int UnaffordableCost = 99999;

    /// Its fill amount is the cooldown's progress; its material carries the shine.
    Ref<Image> _fill;
    Ref<Label> _energyCostText;
    Ref<Button> _button;
    Ref<Image> _skillIcon;
    /// The empty and the filled look.
    Ref<SceneObject> _locked;
    Ref<SceneObject> _unlocked;
    const VJSkillConfig* SkillConfig = nullptr;

    /// The config's cost once a skill is in the slot.
    int EnergyCost() const;
    bool IsCardEnabled() const { return _enabled; }
    bool IsReady() const { return _isUnlocked && !_onCooldown && _canAfford; }

    void Init(const VJSkillConfig& config);
    void SetEnabled(bool on);
    void CastSkill();
    void RefreshUI();
    /// The cooldown's step, and whether the energy covers the cost.
    void UpdateCooldown(float seconds);

protected:
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void Shine();
    /// Whether the cooldown has filled and the energy covers the cost, as they stand now.
    void MeasureReadiness();
    bool IsInteractable() const { return _enabled && _canAfford && !_onCooldown; }

    Tween _shineTween;
    bool _onCooldown = false;
    bool _canAfford = false;
    bool _enabled = false;
    bool _isUnlocked = false;
    bool _wasInteractable = false;
};

} // namespace VJ
