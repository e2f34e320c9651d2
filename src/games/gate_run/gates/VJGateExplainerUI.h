#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

/// A pulsing hint over the gates for the installation's first few gate choices, counted in "GateExplainedCount".
class VJGateExplainerUI : public Component {
public:
    Ref<Transform> _text;
    int _explainCount = 5;

    void Init();
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Tween _textTween;
};

} // namespace VJ
