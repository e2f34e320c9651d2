#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The world's one light, shining along its object's +z. Without one, meshes are lit from above and in front.
class DirectionalLight : public Component {
public:
    Color Tint = Colors::White;
    /// What faces turned away from the light still get.
    Color Ambient{0.45f, 0.45f, 0.5f, 1.f};

    /// The running light that was enabled last, if any, with the fog.
    static Lighting Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
