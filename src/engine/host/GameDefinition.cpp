#include "engine/host/GameDefinition.h"

#include "engine/scene/Scenes.h"

#include <exception>

namespace Engine {

void GameDefinition::Start() const {
    Register();
    if (OnProcessStart)
        OnProcessStart();
    try {
        if (ReadAhead)
            ReadAhead();
    } catch (const std::exception&) {
        // Content that cannot be read now is reported where the first scene reads it.
    }
}

void GameDefinition::ShowFirstScene() const {
    Scenes::Load(FirstScene);
    Scenes::ApplyPendingChange();
}

void GameDefinition::Launch() const {
    Start();
    ShowFirstScene();
}

} // namespace Engine
