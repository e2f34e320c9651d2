#pragma once

#include "framework/core/PoolerBase.h"
#include "framework/feedback/UIParticle.h"

namespace Drune {
using namespace Engine;

/// Keeps the flying icons. Its rectangle must coincide with the canvas's.
class UIParticlePooler : public PoolerBase<UIParticle> {
public:
    Template<UIParticle> _uiParticle;

private:
    void OnWake() override;
    void GetSetup(UIParticle& icon) override;
    void ReleaseSetup(UIParticle& icon) override;
};

} // namespace Drune
