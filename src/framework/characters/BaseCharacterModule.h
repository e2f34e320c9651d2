#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

class IStatsHolder;

/// When a character initialises a module.
enum class InitStage { Started = 0, Created = 1, Never = 2 };
ENUM_NAMES(InitStage, Started, Created, Never)

/// One part of a character, found and initialised by the `CharacterMain` on the same object.
class BaseCharacterModule : public Component {
public:
    virtual Drune::InitStage InitStage() const { return InitStage::Created; }
    /// Modules with smaller orders are initialised first, so an `Init` may rely on them.
    virtual int InitOrder() const = 0;
    virtual void Init() {}
    /// Makes the module's stats reachable by the effects on the character.
    virtual void RegisterToEffectsContext(IStatsHolder* /*parent*/) {}
};

} // namespace Drune
