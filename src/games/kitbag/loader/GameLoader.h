#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXFTUELoader;

/// Picks the player's first scene, and holds it back until the splash is over and the publisher's services are ready.
class GameLoader : public Component {
public:
    Ref<QXFTUELoader> _ftueLoader;
    float _splashDuration = 2.f;
    std::vector<Ref<SceneObject>> _loadingBarObjects;

protected:
    void OnStart() override;

private:
    void OnZelkovInit(bool result);
    /// `duration` includes the splash. It is game time, which stands still under the consent popup.
    Routine LoadTimeout(float duration);
    Routine WaitForServices(float elapsed, float duration);
    void RefreshLoadingBar(float elapsed);
    static void LoadScene();

    int _lastActiveCount = -1;
    bool _remoteInitialized = false;
};

} // namespace Kitbag
