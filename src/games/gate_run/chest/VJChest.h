#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Animator;
class Camera;
class Image;
} // namespace Engine

namespace VJ {

/// The chest that stands in the scenery after a stage's last wave. The top bar's gate picture flies into it as it
/// opens.
class VJChest : public Component {
public:
    Ref<Animator> _animator;
    Ref<RectTransform> _gameCanvas;
    Ref<Image> _topBarGateImage;
    Ref<Camera> _mainCamera;

    /// Shows the chest in the scrolling world, so that it walks in with the scenery.
    void Init();
    /// When the hero stands at it.
    void Open();

private:
    void OnPictureArrived(Ref<RectTransform> picture);
};

} // namespace VJ
