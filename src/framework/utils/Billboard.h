#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// Keeps its object turned to the main camera.
class Billboard : public Component {
public:
    /// Lies parallel to the screen instead of facing the camera's position.
    bool _useCameraPlaneInstead = false;
    bool _reverse = false;

private:
    struct Plane {
        Vec3 Normal{0.f};
        float Distance = 0.f;

        Vec3 ClosestPoint(Vec3 point) const { return point - Normal * (Distance + glm::dot(Normal, point)); }
    };

    void OnStart() override;
    void OnLateFrame() override;
    void FaceAlongView();
    void FaceAwayFromCamera();

    Ref<Transform> _mainCameraTransform;
    Plane _cameraPlane;
};

} // namespace Drune
