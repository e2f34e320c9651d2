#pragma once

#include "widgets/Buttons.h"

namespace Widgets {

inline constexpr float TabBarHeight = 190.f;
/// How far an open tab stands above the bar.
inline constexpr float OpenTabRise = 30.f;

/// Along the parent's bottom edge.
RectTransform& AddTabBar(SceneObject& parent, std::string name = "TabBar");

struct TabParts {
    /// Always shown: the place for a notification.
    RectTransform& Root;
    /// On the root, so it takes taps in both states.
    Button& Control;
    /// Raised and titled; it starts hidden. The owner shows either this or `Closed`.
    RectTransform& Open;
    RectTransform& Closed;
    Image& OpenIcon;
    Image& ClosedIcon;
};

/// The tabs of a bar share its width evenly.
TabParts AddTab(RectTransform& bar, std::string name, Sprite icon, const Caption& title, Action onClick = {});

} // namespace Widgets
