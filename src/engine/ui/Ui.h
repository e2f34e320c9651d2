#pragma once

#include "engine/ui/Button.h"

#include <optional>

/// Questions about the UI as a whole. Points and rectangles are in pixels.
namespace Engine::Ui {

/// The topmost element that would take a press there, or null.
RectTransform* ElementAt(Vec2 screenPoint);
/// The object whose `PressHandler` would get that press, or null.
SceneObject* PressTargetAt(Vec2 screenPoint);
bool IsPointerOverUi();

/// The part of a UI element that is on screen and inside its masks; nothing when it is hidden, faded out or scaled to
/// 0. What lies over it does not count.
std::optional<Rect> VisibleRect(const SceneObject& object);
/// The live buttons that a press in the middle of their visible part would reach, back to front.
std::vector<Button*> LiveButtons();

} // namespace Engine::Ui
