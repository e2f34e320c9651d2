#include "engine/host/GameDefinition.h"

#include "engine/scene/Scenes.h"

namespace Engine {

void GameDefinition::Launch() const {
    Register();
    if (OnProcessStart)
        OnProcessStart();
    Scenes::Load(FirstScene);
    Scenes::ApplyPendingChange();
}

} // namespace Engine
