#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
}

namespace Kitbag {

/// Keeps a rewarded-video button faded while no video is available.
class QXRewardedAdButton : public Component {
public:
    Ref<SceneObject> _buttonFade;
    Ref<Button> _button;
    /// Shown exactly when the fade is hidden.
    std::vector<Ref<SceneObject>> _extraElementsToToggle;

    void Activate();
    void Deactivate(bool dispose = false);

protected:
    void OnStart() override { Activate(); }
    void OnDestroy() override { Deactivate(true); }

private:
    void Unsubscribe();
    void OnRewardedVideoLoaded(bool success);
    void OnRewardedVideoNotAvailable();
    void ToggleFade(bool isFaded);
};

} // namespace Kitbag
