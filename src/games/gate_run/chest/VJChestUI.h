#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/gates/VJGateType.h"
#include "games/gate_run/run/VJChestReward.h"

#include <array>
#include <vector>

namespace VJ {

class VJChestUILine;
class VJGateExplainerUI;

/// The chest's panel: three offers, of which the player takes one.
class VJChestUI : public Component {
public:
    /// When the panel has opened.
    static inline Event<> OnUIShown;
    /// The last pick, for the origin of the currency bursts.
    static inline Ref<VJChestUILine> LastSelectedLine;

    std::array<Ref<VJChestUILine>, 3> UILines;
    /// The dimmed screen that holds the panel.
    Ref<SceneObject> _screen;
    Ref<RectTransform> _panel;
    /// Hidden once the panel has opened.
    Ref<SceneObject> _chest;
    Ref<VJGateExplainerUI> _gateExplainer;
    bool RewardSelected = false;

    /// The three rewards that a chest after a gate of that type offers (not for skill gates).
    static std::array<VJChestReward, 3> DrawRewards(VJGateType lastGate, bool isTutorial);

    /// Draws the offers.
    void Init();
    void Show();
    /// Takes one offer; later taps, while the panel shrinks, take nothing.
    void SelectReward(int index);

private:
    void InitSkillLines();

    Tween _scaleTween;
    bool _isOpen = false;
};

} // namespace VJ
