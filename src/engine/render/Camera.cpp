/*
 * Keeps the running cameras and turns points between the world, screen pixels and clip space.
 * PixelRect and PixelsPerUnit give the place and scale of the view, and both the projection and
 * its inverse in ScreenToWorld are built on them, so a change to one direction needs its match in
 * the other. Nothing is cached: each call reads the object, the fields and the screen size as they
 * stand.
 */
#include "engine/render/Camera.h"

#include "engine/core/Host.h"

namespace Engine {
namespace {

/// In the order they were enabled.
std::vector<Ref<Camera>> runningCameras;
// Refilled by each SortByDepth, so a span from AllByDepth holds only until the next call of it or
// of AtScreenPoint.
std::vector<Camera*> camerasByDepth;

/// By insertion, which keeps equals in order without the buffer that a stable sort would allocate every frame.
void SortByDepth() {
    camerasByDepth.clear();
    for (const Ref<Camera>& camera : runningCameras) {
        auto place = camerasByDepth.end();
        // Strictly greater, so a camera stops behind its equals: A at 1, B at 0 and C at 1 become
        // B, A, C.
        while (place != camerasByDepth.begin() && (*(place - 1))->Depth > camera->Depth)
            --place;
        camerasByDepth.insert(place, camera.Get());
    }
}

} // namespace

Camera* Camera::Main() {
    return runningCameras.empty() ? nullptr : runningCameras.front().Get();
}

std::span<Camera* const> Camera::AllByDepth() {
    SortByDepth();
    return camerasByDepth;
}

Camera* Camera::AtScreenPoint(Vec2 point) {
    const auto cameras = AllByDepth();
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(),
                                    [point](const Camera* camera) { return camera->PixelRect().Contains(point); });
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::OnEnable() {
    // Appending keeps Main on the earliest camera; when that one is disabled, the next in the list
    // takes its place.
    runningCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, Ref(this));
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Host::Current().ScreenSize();
    const Rect area{Viewport.Min * screen, Viewport.Max * screen};
    // An area of 900 by 1200 with a MinAspect of 1 is 300 too high, so it loses 150 at each end.
    const float bar = MinAspect > 0.f ? std::max(0.f, area.Size().y - area.Size().x / MinAspect) / 2.f : 0.f;
    return {glm::round(area.Min + Vec2(0.f, bar)), glm::round(area.Max - Vec2(0.f, bar))};
}

float Camera::PixelsPerUnit() const {
    // An empty viewport counts as one pixel, which keeps the scale above zero for those who divide
    // by it.
    const Vec2 pixels = glm::max(PixelRect().Size(), Vec2(1.f));
    const float halfHeight = IsOrthographic ? OrthographicSize : std::tan(glm::radians(FieldOfView) / 2.f);
    const float byHeight = pixels.y / (2.f * halfHeight);
    // The smaller scale shows more. With 540 by 960 pixels and a size of 24 the height gives 20
    // pixels per unit; a MinWidth of 30 lowers that to 18.
    return IsOrthographic && MinWidth > 0.f ? std::min(byHeight, pixels.x / MinWidth) : byHeight;
}

Vec2 Camera::OrthographicViewSize() const {
    return glm::max(PixelRect().Size(), Vec2(1.f)) / PixelsPerUnit();
}

Mat4 Camera::WorldToViewMatrix() const {
    const Quat unturn = glm::inverse(Object().Rotation());
    Mat4 view = glm::mat4_cast(unturn);
    // The inverse of turning and then moving: the camera's own place must land on the origin, so
    // it is negated and turned back.
    view[3] = {unturn * -(Object().Position() + Offset), 1.f};
    return view;
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Vec2 center = PixelRect().Center();
    Mat4 projection(PixelsPerUnit());
    // Under perspective w becomes the distance, and the centre is multiplied by it here so that
    // the later division by w gives it back unchanged.
    projection[2] = IsOrthographic ? glm::vec4(Forward, 0.f) : glm::vec4(center, 1.f, 1.f);
    projection[3] = IsOrthographic ? glm::vec4(center, 0.f, 1.f) : glm::vec4(0.f);
    return projection * WorldToViewMatrix();
}

Mat4 Camera::WorldToClipMatrix() const {
    // Pixels become -1 to 1 across the screen, and the distance becomes the depth.
    const Vec2 screen = glm::max(Vec2(Host::Current().ScreenSize()), Vec2(1.f));
    const float range = std::max(FarPlane - NearPlane, 1e-4f);
    Mat4 toClip(0.f);
    toClip[0][0] = 2.f / screen.x;
    toClip[1][1] = 2.f / screen.y;
    toClip[3][0] = toClip[3][1] = -1.f;
    toClip[3][3] = 1.f;
    Mat4 depth(1.f);
    if (IsOrthographic) {
        depth[2][2] = 2.f / range;
        depth[3][2] = -(FarPlane + NearPlane) / range;
        return toClip * depth * WorldToScreenMatrix();
    }
    // Under perspective x, y and w all carry the distance already; only z is made anew.
    depth[2][2] = (FarPlane + NearPlane) / range;
    // After division by w this gives -1 at the near plane and 1 at the far. With planes at 1 and 3
    // the factors are 2 and -3: distance 1 gives -1, and distance 3 gives 3 / 3 = 1.
    depth[3][2] = -2.f * FarPlane * NearPlane / range;
    const Mat4 screenMatrix = WorldToScreenMatrix();
    Mat4 clip = toClip * screenMatrix;
    for (int column = 0; column < 4; ++column) {
        const float distance = screenMatrix[column][3];
        const float isPoint = column == 3 ? 1.f : 0.f;
        clip[column][2] = depth[2][2] * distance + depth[3][2] * isPoint;
    }
    return clip;
}

// These are the formulas of WorldToClipMatrix after the division by w. The two must stay alike, or
// depths from one could not be compared with depths from the other.
float DepthRange::At(float distance) const {
    if (IsFlat)
        return 0.f;
    const float range = std::max(Far - Near, 1e-4f);
    const float depth = IsOrthographic ? 2.f * (distance - Near) / range - 1.f
                                       : (Far + Near) / range - 2.f * Far * Near / (range * std::max(distance, 1e-6f));
    // Kept off the edges, where rounding could cut a sprite away.
    return std::clamp(depth, -0.99999f, 0.99999f);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const glm::vec4 projected = WorldToScreenMatrix() * glm::vec4(point, 1.f);
    // A point level with a perspective camera has a w of 0 and gets (0, 0). One behind it comes
    // out mirrored, so callers should look at z first.
    return {projected.w != 0.f ? Vec2(projected) / projected.w : Vec2(0.f), projected.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Under perspective the offset grows with the distance, so at a distance of 0 every pixel
    // gives the camera's own place.
    const Vec2 offset = (Vec2(point) - PixelRect().Center()) / PixelsPerUnit() * (IsOrthographic ? 1.f : point.z);
    return Object().Position() + Offset + Object().Rotation() * Vec3(offset, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorld(Vec3(point, NearPlane));
    return {origin, glm::normalize(ScreenToWorld(Vec3(point, NearPlane + 1.f)) - origin)};
}

} // namespace Engine
