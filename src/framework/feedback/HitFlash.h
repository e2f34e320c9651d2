#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Drune {
using namespace Engine;

/// Marks the sprite on its object as one that shows effects. A shadow, say, has none and so never flashes.
class SpriteEffects : public Cloneable<SpriteEffects> {
public:
    /// Marks every sprite that is at or below `root` by now, shown or not.
    static void AddToAll(SceneObject& root);
};

/// Turns a unit's marked sprites white for a moment.
class HitFlash : public Component {
public:
    Ease _hitEase = Ease::Linear;
    /// One way.
    float _flashDuration = 0.1f;
    float _flashMaxValue = 1.f;

    /// Collects the marked sprites that are shown at this moment.
    void Init();
    void Flash();

private:
    std::vector<Ref<SpriteRenderer>> _renderers;
    /// One for each renderer.
    std::vector<Tween> _flashTweens;
};

} // namespace Drune
