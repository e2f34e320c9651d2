#pragma once

#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "widgets/Panels.h"

namespace Widgets {

inline constexpr Vec2 SwitchSize{152.f, 88.f};
/// The knob's anchored x is this when on, and its negative when off.
inline constexpr float SwitchTravel = 38.f;

struct SwitchParts {
    RectTransform& Root;
    /// `Skin("toggle-track@on")` or `@off`.
    Image& Track;
    Image& Knob;
};

/// Only the look of a switch that is on, for an owner that moves it itself. Make it `SwitchSize`.
SwitchParts AddSwitch(SceneObject& parent, std::string name, const Spot& spot);
/// A switch that works by itself.
Toggle& AddToggle(SceneObject& parent, std::string name, const Spot& spot, bool isOn = false);

/// About 90 high.
TextField& AddTextField(SceneObject& parent, std::string name, const Spot& spot, const Caption& placeholder = {});

} // namespace Widgets
