#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace VJ {

/// The energy display: whole points as a number, the way to the next one as a fill.
class VJEnergyUIManager : public Component {
public:
    Ref<Image> _energyIndicatorFill;
    Ref<Label> _energyAmountText;

protected:
    void OnFrame() override;
};

} // namespace VJ
