#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Drune {
using namespace Engine;

/// Lets an animation's event "PlayParticle" set off an effect, which then ends by its own settings.
class ParticlePlayerFromAnimationEvent : public Component, public AnimationEventReceiver {
public:
    Template<ParticleSystem> _particleTemplate;
    Ref<Transform> _spawnLocation;

    void PlayParticle() const { _particleTemplate.InstantiateAt(_spawnLocation->Position()); }

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.Name == "PlayParticle")
            PlayParticle();
    }
};

} // namespace Drune
