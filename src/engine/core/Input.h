#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The one pointer and the keyboard, as they stand for this frame. The screen's origin is bottom left.
namespace Engine::Input {

/// The finger is the left button. The pointer's own state is the left button's; the others only say when they go down
/// and up, for tools that use a mouse.
enum class PointerButton : std::uint8_t { Left, Right, Middle };

Vec2 PointerPosition();
bool IsPointerHeld();
bool PointerWentDown();
bool PointerWentUp();
/// Whether the latest up came from losing the pointer, not from lifting the finger.
bool WasPointerLost();
/// Whether the UI took the press that is held, or that ended this frame.
bool UiTookPress();
bool IsButtonHeld(PointerButton button);
bool ButtonWentDown(PointerButton button);
bool ButtonWentUp(PointerButton button);
/// Wheel notches this frame; y is positive away from the user.
Vec2 Wheel();
/// Keys go by their usual names: "F1", "Escape", "Backspace", "Return", "A".
bool KeyWentDown(std::string_view name);
const std::string& TypedText();

// The host queues what happened; frames take it in order, so that a down and an up never share one.
void QueuePointerMove(Vec2 position);
void QueuePointerDown(Vec2 position, PointerButton button = PointerButton::Left);
void QueuePointerUp(Vec2 position, PointerButton button = PointerButton::Left);
/// Lets go of the pointer, and of every button, wherever it is.
void QueuePointerLost();
void QueueWheel(Vec2 notches);
void QueueKey(std::string_view name);
void QueueText(std::string_view text);

void BeginFrame();
void MarkPressTakenByUi();

} // namespace Engine::Input
