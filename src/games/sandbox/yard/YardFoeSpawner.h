#pragma once

#include "engine/scene/Template.h"
#include "framework/characters/HealthModule.h"

namespace Yard {
using namespace Engine;

class YardHealthRow;

/// Keeps one foe in its camp: a new one comes some seconds after the last has fallen and gone.
class YardFoeSpawner : public Component {
public:
    Template<> _foe;
    float _respawnSeconds = 8.f;
    /// Follows the foe of the moment.
    Ref<YardHealthRow> _healthRow;

    Drune::HealthModule* Current() const { return _current.Get(); }
    void Spawn();

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Drune::HealthModule> _current;
    float _respawnAt = -1.f;
};

} // namespace Yard
