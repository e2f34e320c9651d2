#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// Shows one of a decoration's variants and hides the others.
class EnableRandomFromList : public Component {
public:
    std::vector<Ref<SceneObject>> _list;

private:
    void OnStart() override;
};

} // namespace Drune
