/*
 * Once a frame, Route compares the pointer with its last place and sends presses, drags, releases
 * and wheel turns to handlers. Press stores the element and the handlers under the pointer, Move
 * starts a drag once the pointer has slipped far enough, and Release ends both from that stored
 * state. A drag that finds a target rules out the click, even on the pressed object itself.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

/// A finger may slip this share of the screen's height and still click.
constexpr float DragThreshold = 10.f / 960.f;

template <class Handler, class Method, class Argument>
void Send(const std::vector<Ref<Handler>>& handlers, Method method, const Argument& argument) {
    // An earlier handler may have stopped or destroyed a later one, so each is tested just before
    // its call.
    for (const Ref<Handler>& handler : handlers)
        if (handler && handler.template As<Component>()->IsRunning())
            Guarded([&] { (handler.Get()->*method)(argument); });
}

/// The nearest object that wants a drag in that direction; failing that, the nearest that takes drags at all.
SceneObject* DragTarget(SceneObject* element, Vec2 direction) {
    SceneObject* nearest = ObjectHandling<DragHandler>(element);
    // A sideways drag on a vertical ScrollView rises to a horizontal one around it; without one,
    // the nearest view still gets it.
    for (SceneObject* object = nearest; object; object = ObjectHandling<DragHandler>(object->Parent()))
        for (const Ref<DragHandler>& handler : HandlersOn<DragHandler>(object))
            if (handler->WantsDrag(direction))
                return object;
    return nearest;
}

} // namespace

void PointerRouter::Route() {
    // Position still holds last frame's place here, so the order of these two lines matters.
    _event.Delta = Input::PointerPosition() - _event.Position;
    _event.Position = Input::PointerPosition();
    if (Input::PointerWentDown())
        Press();
    else if (Input::IsPointerHeld() || Input::PointerWentUp())
        Move();
    // Not an else: a release normally passes through Move first, so the last travel reaches OnDrag
    // before OnEndDrag, and a tap within one frame gets both Press and Release.
    if (Input::PointerWentUp())
        Release();
    RouteOtherButtons();
    if (Input::Wheel() != Vec2(0.f))
        Scroll();
}

void PointerRouter::Press() {
    _event.PressPosition = _event.Position;
    _event.Delta = Vec2(0.f);
    _element = Ui::ElementAt(_event.Position);
    if (_element)
        Input::MarkPressTakenByUi();
    _pressed = Ui::PressTargetAt(_event.Position);
    _pressHandlers = HandlersOn<PressHandler>(_pressed.Get());
    Send(_pressHandlers, &PressHandler::OnPointerDown, _event);
}

void PointerRouter::Move() {
    const float threshold = DragThreshold * float(Host::Current().ScreenSize().y);
    if (_element && glm::distance(_event.Position, _event.PressPosition) > threshold)
        BeginDrag();
    Send(_dragHandlers, &DragHandler::OnDrag, _event);
}

void PointerRouter::BeginDrag() {
    // Emptying _element makes this run once per press. If nothing takes the drag, _pressed stays
    // and a click is still possible.
    SceneObject* dragged = DragTarget(std::exchange(_element, {}).Get(), _event.Position - _event.PressPosition);
    if (!dragged)
        return;
    // If the pressed object itself drags, its OnPointerUp waits for Release; another object's drag
    // sends it now, before OnBeginDrag.
    if (std::exchange(_pressed, {}).Get() != dragged)
        Send(std::exchange(_pressHandlers, {}), &PressHandler::OnPointerUp, _event);
    _dragHandlers = HandlersOn<DragHandler>(dragged);
    Send(_dragHandlers, &DragHandler::OnBeginDrag, _event);
}

void PointerRouter::Release() {
    // Decided before the handlers run, since OnPointerUp may change what lies under the pointer.
    const bool clicks = _pressed && !Input::WasPointerLost() && Ui::PressTargetAt(_event.Position) == _pressed.Get();
    const std::vector<Ref<PressHandler>> handlers = std::exchange(_pressHandlers, {});
    _element = _pressed = nullptr;
    Send(handlers, &PressHandler::OnPointerUp, _event);
    if (clicks)
        Send(handlers, &PressHandler::OnPointerClick, _event);
    Send(std::exchange(_dragHandlers, {}), &DragHandler::OnEndDrag, _event);
}

/// They press and click as the left one does, but drag nothing.
void PointerRouter::RouteOtherButtons() {
    using enum Input::PointerButton;
    for (const Input::PointerButton button : {Right, Middle}) {
        // Right and Middle must have the values 1 and 2 for this index to fit the two slots.
        Ref<SceneObject>& pressed = _otherPressed.at(std::size_t(button) - 1);
        PointerEvent event = _event;
        event.Button = button;
        if (Input::ButtonWentDown(button)) {
            pressed = Ui::PressTargetAt(_event.Position);
            Send(HandlersOn<PressHandler>(pressed.Get()), &PressHandler::OnPointerDown, event);
        }
        if (!Input::ButtonWentUp(button))
            continue;
        const SceneObject* target = std::exchange(pressed, {}).Get();
        const auto handlers = HandlersOn<PressHandler>(target);
        Send(handlers, &PressHandler::OnPointerUp, event);
        if (target && !Input::WasPointerLost() && Ui::PressTargetAt(_event.Position) == target)
            Send(handlers, &PressHandler::OnPointerClick, event);
    }
}

void PointerRouter::Scroll() const {
    Send(HandlersOn<WheelHandler>(Ui::WheelTargetAt(_event.Position)), &WheelHandler::OnWheel, Input::Wheel());
}

} // namespace Engine
