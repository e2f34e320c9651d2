#include "engine/render/Camera.h"

#include "engine/core/Host.h"

namespace Engine {
namespace {

std::vector<Ref<Camera>> runningCameras;

} // namespace

Camera* Camera::Main() {
    return runningCameras.empty() ? nullptr : runningCameras.front().Get();
}

void Camera::OnEnable() {
    runningCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, Ref(this));
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Host::Current().ScreenSize();
    const Rect area{Viewport.Min * screen, Viewport.Max * screen};
    const float bar = MinAspect > 0.f ? std::max(0.f, area.Size().y - area.Size().x / MinAspect) / 2.f : 0.f;
    return {glm::round(area.Min + Vec2(0.f, bar)), glm::round(area.Max - Vec2(0.f, bar))};
}

float Camera::PixelsPerUnit() const {
    const Vec2 pixels = glm::max(PixelRect().Size(), Vec2(1.f));
    const float halfHeight = IsOrthographic ? OrthographicSize : std::tan(glm::radians(FieldOfView) / 2.f);
    const float byHeight = pixels.y / (2.f * halfHeight);
    return IsOrthographic && MinWidth > 0.f ? std::min(byHeight, pixels.x / MinWidth) : byHeight;
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Quat unturn = glm::inverse(Object().Rotation());
    Mat4 view = glm::mat4_cast(unturn);
    view[3] = {unturn * -(Object().Position() + Offset), 1.f};

    const Vec2 center = PixelRect().Center();
    Mat4 projection(PixelsPerUnit());
    projection[2] = IsOrthographic ? glm::vec4(Forward, 0.f) : glm::vec4(center, 1.f, 1.f);
    projection[3] = IsOrthographic ? glm::vec4(center, 0.f, 1.f) : glm::vec4(0.f);
    return projection * view;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const glm::vec4 projected = WorldToScreenMatrix() * glm::vec4(point, 1.f);
    return {projected.w != 0.f ? Vec2(projected) / projected.w : Vec2(0.f), projected.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec2 offset = (Vec2(point) - PixelRect().Center()) / PixelsPerUnit() * (IsOrthographic ? 1.f : point.z);
    return Object().Position() + Offset + Object().Rotation() * Vec3(offset, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(Vec3(point, NearPlane));
    return {origin, glm::normalize(ScreenToWorld(Vec3(point, NearPlane + 1.f)) - origin)};
}

} // namespace Engine
