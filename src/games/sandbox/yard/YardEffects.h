#pragma once

#include "engine/scene/Component.h"

namespace Yard {

/// Joins a character of the yard to the effects system once it is whole, so that the effects of what it wears reach
/// the stats of its modules. What it put on while it was being built, its armour among them, came before it could take
/// effects, so those items' effects are applied once more when it joins.
class YardEffects : public Engine::Component {
private:
    void OnStart() override;
};

} // namespace Yard
