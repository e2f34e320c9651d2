/*
 * Declares a label that follows a balance and can be made to bounce.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/economy/VJCurrencyType.h"

namespace Engine {
class Label;
}

namespace VJ {

/// The counter of one currency; it follows the stored balance.
class VJCurrencyUI : public Component {
public:
    // Must be set before OnWake, which picks the event from it; a later change alters what Refresh
    // reads but not the subscription.
    VJCurrencyType CurrencyType = VJCurrencyType::Gold;
    Ref<Label> Text;
    Ref<Transform> _punchTransform;
    float _punchScale = 0.25f;
    float _punchDuration = 0.25f;
    int _punchVibrato = 5;
    float _punchElasticity = 0.5f;

    void Refresh();
    void Punch();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Tween _punchTween;
};

} // namespace VJ
