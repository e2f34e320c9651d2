#pragma once

#include "engine/ui/Button.h"

#include <optional>

/// Questions about the UI as a whole. Points and rectangles are in pixels.
namespace Engine::Ui {

/// The topmost element that would take a press there, or null.
RectTransform* ElementAt(Vec2 screenPoint);
/// The object of the nearest running collider, of either kind, that a camera shows there: the one drawn last whose
/// viewport holds the point and that shows a collider there. Null where none is; UI above it makes no difference.
SceneObject* WorldObjectAt(Vec2 screenPoint);
/// The object whose `PressHandler` would get that press, or null.
SceneObject* PressTargetAt(Vec2 screenPoint);
/// The object whose `WheelHandler` would get a turn of the wheel there, or null.
SceneObject* WheelTargetAt(Vec2 screenPoint);
bool IsPointerOverUi();

/// The part of a UI element that is on screen and inside its masks; nothing when it is hidden, faded out or scaled to
/// 0. What lies over it does not count.
std::optional<Rect> VisibleRect(const SceneObject& object);
/// The live buttons that a press in the middle of their visible part would reach, back to front.
std::vector<Button*> LiveButtons();

} // namespace Engine::Ui
