#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "games/kitbag/config/QXEnvironmentType.h"

namespace Kitbag {

/// Shows the backdrop of the world that is being played.
class QXEnvironment : public Component {
public:
    OrderedMap<QXEnvironmentType, Ref<SceneObject>> _environmentMap;

protected:
    void OnStart() override;
};

} // namespace Kitbag
