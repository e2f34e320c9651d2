#include "framework/utils/Billboard.h"

#include "engine/render/Camera.h"

namespace Drune {

namespace {

/// So far out that the way to the plane is the direction of view, wherever the object stands.
constexpr float PlaneDistance = 100000.f;

} // namespace

void Billboard::OnStart() {
    if (const Camera* camera = Camera::Main()) {
        _mainCameraTransform = camera->Object();
        _cameraPlane = {Normalized(-(_mainCameraTransform->Rotation() * Forward)), PlaneDistance};
    }
}

void Billboard::OnLateFrame() {
    if (_useCameraPlaneInstead)
        FaceAlongView();
    else if (_mainCameraTransform)
        FaceAwayFromCamera();
}

void Billboard::FaceAlongView() {
    Object().SetRotation(LookRotation(_cameraPlane.ClosestPoint(Object().Position())));
    if (_reverse)
        Object().Rotate(AngleAxis(180.f, Up));
}

void Billboard::FaceAwayFromCamera() {
    const Vec3 position = Object().Position();
    const Vec3 direction = Normalized(position - _mainCameraTransform->Position());
    Object().LookAt(_reverse ? position - direction : position + direction);
}

} // namespace Drune
