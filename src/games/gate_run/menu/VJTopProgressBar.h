#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/gate_run/gates/VJGateType.h"

#include <map>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace VJ {

/// The run's top bar: the world, the stage's progress and the last gate's icon.
class VJTopProgressBar : public Component {
public:
    Ref<Image> _fill;
    Ref<Label> _worldText;
    Ref<Label> _gateText;
    Ref<Image> _gateImage;
    std::map<VJGateType, Sprite> _gateIcons;

protected:
    void OnStart() override;
};

} // namespace VJ
