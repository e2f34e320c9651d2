#pragma once

#include "engine/text/Label.h"
#include "framework/characters/HealthModule.h"
#include "framework/interaction/BaseInteractor.h"

namespace Yard {
using namespace Engine;

/// A counter of a character's hit points, "20/50". It keeps its last figure once the character is gone.
class YardHealthRow : public Component {
public:
    Ref<Drune::HealthModule> _health;
    Ref<Label> _value;

private:
    void OnFrame() override;
};

/// Grants and revokes the hero's work token: without it no deposit, withdrawal or harvest starts, and those under
/// way stop.
class YardWorkPass : public Component {
public:
    Ref<Drune::InteractionSystem::BaseInteractor> _interactor;
    std::shared_ptr<Drune::InteractionSystem::InteractionAuthorization> _pass;
    Ref<Label> _title;

    void Toggle();
    bool Granted() const;

private:
    void OnStart() override { ShowState(); }
    void ShowState();
};

} // namespace Yard
