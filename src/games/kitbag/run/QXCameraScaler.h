#pragma once

#include "engine/render/Camera.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Zooms the camera out on tall phones.
class QXCameraScaler : public Component {
public:
    Ref<Camera> _camera;
    float _minSize = 27.f;
    float _maxSize = 32.f;
    /// In pixels.
    float _tabletWidthThreshold = 1200.f;

    void ApplyOrthographicSize();

protected:
    void OnStart() override { ApplyOrthographicSize(); }
};

} // namespace Kitbag
