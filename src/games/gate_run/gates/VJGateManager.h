#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/gates/VJGateType.h"

namespace VJ {

class VJGate;
class VJGateExplainerUI;

/// Chooses the gates' types at a stage's end and arms them.
class VJGateManager : public Component {
public:
    /// The type picked last in this run; `None` at its start.
    static inline VJGateType LastGateType = VJGateType::None;
    static inline bool AnyGatePicked = false;

    /// Left to right.
    std::vector<Ref<VJGate>> _gates;
    Ref<VJGateExplainerUI> GateExplainerUI;
    Ref<VJGate> PickedGate;

    Ref<VJGate> MiddleGate() const { return _gates.at(1); }

    void Init();
    void ActivateGates();
    void DeactivateGates();
};

} // namespace VJ
