#pragma once

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// Shakes a camera through its offset. Each shake fades out to nothing, and the offset is the sum of the shakes that
/// are still running, so shakes that overlap add up and a camera never drifts from its place, even when one is killed.
class CameraShake : public Component {
public:
    /// A shake in world x and y, like `ShakePosition`; the camera's object gets this component when it has none.
    static Tween Start(Camera& camera, float seconds, float strength, int vibrato = 10, float randomness = 90.f);

protected:
    void OnLateFrame() override;

private:
    struct Shake {
        Tween Handle;
        std::shared_ptr<Vec3> Offset;
    };

    Ref<Camera> _camera;
    std::vector<Shake> _shakes;
};

} // namespace Engine
