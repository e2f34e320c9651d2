#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "games/gate_run/gates/VJGateType.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace VJ {

/// One of the three gates at a stage's end. Tapped once it is ready, it heals the hero a little and takes it in.
class VJGate : public Component, public PressHandler {
public:
    /// Has the state "Open".
    Ref<Animator> _animator;
    Ref<SceneObject> _gateIconSparkle;
    OrderedMap<VJGateType, Ref<SceneObject>> _gateIcons;
    /// The top bar's picture that the picked icon flies to.
    Ref<Image> _topBarImage;
    Ref<Transform> WalkPoint;
    /// Where the tutorial points.
    Ref<Transform> ClickPoint;
    bool IsReady = false;

    VJGateType GateType() const { return _gateType; }

    void Init(VJGateType type);
    void SendIconToTop();
    void OnPointerDown(const PointerEvent&) override { Pick(); }
    /// What a tap does.
    void Pick();

private:
    VJGateType _gateType = VJGateType::None;
};

} // namespace VJ
