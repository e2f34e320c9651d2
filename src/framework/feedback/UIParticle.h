#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// One icon on its way to a counter.
class UIParticle : public Component {
public:
    Ref<RectTransform> _iconRect;
    Ref<Engine::Image> _image;

    Tween MoveTween;

    void Init(Sprite sprite);

    RectTransform& IconRect() const { return *_iconRect; }
    Engine::Image& Image() const { return *_image; }
};

} // namespace Drune
