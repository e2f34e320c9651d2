/*
 * Turns queued input into one steady state per frame. The `Queue` functions collect; `BeginFrame`
 * takes over wheel, keys and text whole, but applies pointer events only up to the first press or
 * release and leaves the rest for later frames. `Apply` handles the left button and passes the
 * others to `ApplyOther`. The reading functions answer from `pointer` and `current`. None of this
 * state is locked, so the calls belong on one thread.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <vector>

namespace Engine::Input {
namespace {

struct PointerEvent {
    enum { Move, Down, Up, Lost } Kind;
    Vec2 Position;
    PointerButton Button = PointerButton::Left;
};

struct KeysAndWheel {
    Vec2 Wheel{0.f};
    std::vector<std::string> Keys;
    std::string Text;
};

struct Pointer {
    Vec2 Position{0.f};
    bool IsHeld = false;
    bool WentDown = false;
    bool WentUp = false;
    bool WasLost = false;
    bool IsTakenByUi = false;
    // The other buttons, one bit each.
    std::uint8_t OthersHeld = 0, OthersWentDown = 0, OthersWentUp = 0;
};

std::uint8_t BitOf(PointerButton button) {
    return std::uint8_t(1u << unsigned(button));
}

std::vector<PointerEvent> queuedEvents;
KeysAndWheel queued, current;
Pointer pointer;

void ApplyOther(const PointerEvent& event) {
    // Losing the pointer names no button, so it releases all that are held.
    const std::uint8_t bit = event.Kind == PointerEvent::Lost ? pointer.OthersHeld : BitOf(event.Button);
    if (event.Kind == PointerEvent::Down) {
        // A button already held does not go down again.
        pointer.OthersWentDown = bit & ~pointer.OthersHeld;
        pointer.OthersHeld |= bit;
    } else if (event.Kind != PointerEvent::Move) {
        pointer.OthersWentUp = bit & pointer.OthersHeld;
        pointer.OthersHeld &= std::uint8_t(~bit);
    }
}

void Apply(const PointerEvent& event) {
    pointer.Position = event.Position;
    // A lost event carries the default left button, so after the others it goes on to release the
    // left one too.
    if (event.Kind == PointerEvent::Lost)
        ApplyOther(event);
    if (event.Button != PointerButton::Left)
        return ApplyOther(event);
    // Both changes are judged against the old `IsHeld`, so that is updated last; a second down, or
    // an up without a press, reports nothing.
    pointer.WentDown = event.Kind == PointerEvent::Down && !pointer.IsHeld;
    pointer.WasLost = event.Kind == PointerEvent::Lost;
    pointer.WentUp = (event.Kind == PointerEvent::Up || pointer.WasLost) && pointer.IsHeld;
    if (event.Kind != PointerEvent::Move)
        pointer.IsHeld = event.Kind == PointerEvent::Down;
}

} // namespace

Vec2 PointerPosition() {
    return pointer.Position;
}
bool IsPointerHeld() {
    return pointer.IsHeld;
}
bool PointerWentDown() {
    return pointer.WentDown;
}
bool PointerWentUp() {
    return pointer.WentUp;
}
bool WasPointerLost() {
    return pointer.WasLost;
}
bool UiTookPress() {
    return pointer.IsTakenByUi;
}
bool IsButtonHeld(PointerButton button) {
    return button == PointerButton::Left ? pointer.IsHeld : (pointer.OthersHeld & BitOf(button)) != 0;
}
bool ButtonWentDown(PointerButton button) {
    return button == PointerButton::Left ? pointer.WentDown : (pointer.OthersWentDown & BitOf(button)) != 0;
}
bool ButtonWentUp(PointerButton button) {
    return button == PointerButton::Left ? pointer.WentUp : (pointer.OthersWentUp & BitOf(button)) != 0;
}
Vec2 Wheel() {
    return current.Wheel;
}
bool KeyWentDown(std::string_view name) {
    return std::ranges::find(current.Keys, name) != current.Keys.end();
}
const std::string& TypedText() {
    return current.Text;
}

void QueuePointerMove(Vec2 position) {
    queuedEvents.push_back({PointerEvent::Move, position});
}
void QueuePointerDown(Vec2 position, PointerButton button) {
    queuedEvents.push_back({PointerEvent::Down, position, button});
}
void QueuePointerUp(Vec2 position, PointerButton button) {
    queuedEvents.push_back({PointerEvent::Up, position, button});
}
void QueuePointerLost() {
    // The loss happens where the queue has already led the pointer, not where the last frame left
    // it.
    queuedEvents.push_back(
        {PointerEvent::Lost, queuedEvents.empty() ? pointer.Position : queuedEvents.back().Position});
}
void QueueWheel(Vec2 notches) {
    queued.Wheel += notches;
}
void QueueKey(std::string_view name) {
    queued.Keys.emplace_back(name);
}
void QueueText(std::string_view text) {
    queued.Text += text;
}

void BeginFrame() {
    current = std::exchange(queued, {});
    pointer.WentDown = pointer.WentUp = false;
    pointer.OthersWentDown = pointer.OthersWentUp = 0;
    // `IsHeld` still tells of the last frame here, so the mark lasts through the frame in which
    // the press ends and goes at the one after.
    pointer.IsTakenByUi &= pointer.IsHeld;
    const auto hasChanged = [] {
        return pointer.WentDown || pointer.WentUp || pointer.OthersWentDown || pointer.OthersWentUp;
    };
    auto next = queuedEvents.begin();
    // With a move, a down and an up queued, this frame takes the move and the down, and the up
    // waits for the next.
    while (next != queuedEvents.end() && !hasChanged())
        Apply(*next++);
    queuedEvents.erase(queuedEvents.begin(), next);
}

void MarkPressTakenByUi() {
    pointer.IsTakenByUi = true;
}

} // namespace Engine::Input
