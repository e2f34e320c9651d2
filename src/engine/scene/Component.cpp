/*
 * Sets a component's flags and then tells Lifecycle, in that order, because Lifecycle reads the
 * flags back to decide what runs and which lists hold it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"

namespace Engine {

// The lists hold plain pointers, so a component still listed must leave before its memory goes.
Component::~Component() {
    if (_listedTicks)
        Lifecycle::OnDeleted(*this);
}

RectTransform& Component::GetRect() const {
    if (RectTransform* rect = _object->AsRect())
        return *rect;
    throw std::logic_error("\"" + _object->Path() + "\" is no UI element.");
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_isEnabled, enabled) != enabled && _isAwake)
        Lifecycle::Refresh({this});
}

void Component::ResumeTicks(Tick ticks) {
    if (!(_pausedTicks & ticks))
        return;
    _pausedTicks &= std::uint8_t(~ticks);
    // One that has not started is on no list yet; its start adds it.
    if (_isStarted)
        Lifecycle::Relist(*this);
}

void Component::DozeTicks(Tick ticks) {
    // Returns only if all the asked ticks doze: with 2 dozing and 6 asked, it goes on.
    if ((_dozingTicks & ticks) == ticks)
        return;
    _dozingTicks |= ticks;
    Lifecycle::SetDozing(*this);
}

void Component::WakeTicks(Tick ticks) {
    if (!(_dozingTicks & ticks))
        return;
    _dozingTicks &= std::uint8_t(~ticks);
    Lifecycle::SetDozing(*this);
}

void Destroy(Ref<Transform> object, float delay) {
    Lifecycle::RequestDestruction(object, delay);
}

void DestroyComponent(Ref<Component> component, float delay) {
    Lifecycle::RequestDestruction(component, delay);
}

} // namespace Engine
