#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

/// The meshes of a body that shine when it is hit or healed: those whose material has an emission colour.
class EmissionFlash {
public:
    /// Collects the renderers at or below `root` and switches their emission on, black until a flash.
    void Init(SceneObject& root);
    /// From `from` to black in `seconds`; a new flash replaces the one before.
    void Flash(Color from, float seconds = 0.2f);

private:
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Tween> _tweens;
};

} // namespace _Fishing
