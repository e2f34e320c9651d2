/*
 * Computes a stat's value from its base and modifiers and caches it. A change marks the cache as
 * stale, and the new value is worked out at once or on the next read. Subscriptions to the
 * modifiers bring later changes of their amounts here too.
 */
#include "framework/stats/StatBase.h"

#include "engine/core/Math.h"

namespace Drune {

StatBase& StatBase::operator=(const StatBase&) {
    SetDirtyInternal();
    return *this;
}

double StatBase::Value() const {
    if (_dirty)
        Recalculate();
    return _currentValue;
}

int StatBase::IntValue() const {
    return RoundToInt(Value());
}

double StatBase::StatCalculation(double baseValue) const {
    double value = baseValue;
    // One pass for each type makes the order of adding irrelevant between types: base 10 with
    // `Set` 20, `Fixed` 5 and `Multiplier` 2 gives (20 + 5) * 2 = 50.
    for (Modifier::Type type : {Modifier::Type::Set, Modifier::Type::Fixed, Modifier::Type::Multiplier})
        for (const auto& modifier : _modifiers)
            if (modifier->type == type)
                value = modifier->Apply(value);
    return value;
}

void StatBase::Recalculate() const {
    const double previous = std::exchange(_currentValue, StatCalculation(BaseValue()));
    // Cleared before the event, so that a listener that reads `Value` gets the new number without
    // another recalculation.
    _dirty = false;
    StatChanged.Raise(previous, _currentValue);
}

void StatBase::SetDirty(bool forceUpdate) {
    SetDirtyInternal();
    Refresh(forceUpdate);
}

void StatBase::Refresh(bool applyImmediate) {
    _dirty = true;
    if (applyImmediate)
        Recalculate();
}

void StatBase::AddModifier(const std::shared_ptr<Modifier>& newModifier, bool applyImmediate) {
    Modifier& added = *_modifiers.emplace_back(newModifier);
    Refresh(applyImmediate);
    added.Updated.Subscribe(this, &StatBase::OnModifierUpdated);
    ModifierAdded.Raise(added);
}

// Taken by value, because the modifier is still used after the erase, which may drop the stat's
// own pointer to it.
void StatBase::RemoveModifier(std::shared_ptr<Modifier> modifier, bool applyImmediate) {
    const auto first = std::ranges::find(_modifiers, modifier);
    if (first == _modifiers.end())
        return;
    _modifiers.erase(first);
    Refresh(applyImmediate);
    modifier->Updated.Unsubscribe(this);
    // That ended the subscription of every occurrence, and only one has left.
    for (auto left = std::ranges::count(_modifiers, modifier); left > 0; --left)
        modifier->Updated.Subscribe(this, &StatBase::OnModifierUpdated);
    ModifierRemoved.Raise(*modifier);
}

void StatBase::UnlinkEvents() {
    // The modifiers still count, but a changed amount now shows only at the next recalculation.
    for (const auto& modifier : _modifiers)
        modifier->Updated.Unsubscribe(this);
    StatChanged.Clear();
    ModifierAdded.Clear();
    ModifierRemoved.Clear();
}

} // namespace Drune
