#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Drune {
using namespace Engine;

/// Lets an animation's event set off an effect, which then ends by its own settings.
class ParticlePlayerFromAnimationEvent : public Component {
public:
    Template<ParticleSystem> _particleTemplate;
    Ref<Transform> _spawnLocation;

    void PlayParticle() const { _particleTemplate.InstantiateAt(_spawnLocation->Position()); }
};

} // namespace Drune
