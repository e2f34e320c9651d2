#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "games/gate_run/skills/VJSkillConfig.h"

namespace VJ {

/// The thrown boomerang: it hits every enemy that it meets, on the way out and again on the way back.
class VJBoomerang : public Component, public TriggerHandler {
public:
    LayerSet _enemyLayer;
    Ref<Component> Rotator;
    /// How far it flies out.
    float Range = 8.f;
    const VJSkillConfig* BoomerangConfig = nullptr;

    void OnTriggerEnter(ColliderBase& other) override;
};

} // namespace VJ
