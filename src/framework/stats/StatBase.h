#pragma once

#include "framework/stats/Modifier.h"

namespace Drune {

/// A tunable number: a base value and the modifiers on it. A copy takes the authored data only.
class StatBase : public Tracked {
public:
    /// Raised with the previous and the current value after every recalculation, also when they are equal.
    Event<double, double> StatChanged;
    Event<Modifier&> ModifierAdded;
    Event<Modifier&> ModifierRemoved;

    double Value() const;
    /// Halves round to even.
    int IntValue() const;
    virtual double BaseValue() const = 0;
    /// The last `Set` replaces the base; then come the additions, then the multipliers.
    virtual double StatCalculation(double baseValue) const;

    void Recalculate() const;
    void SetDirty(bool forceUpdate = false);

    const std::vector<std::shared_ptr<Modifier>>& Modifiers() const { return _modifiers; }
    /// A modifier that is added twice counts twice.
    void AddModifier(const std::shared_ptr<Modifier>& newModifier, bool applyImmediate = true);
    void RemoveModifier(std::shared_ptr<Modifier> modifier, bool applyImmediate = true);
    /// Stops following the modifiers, which stay, and drops every listener.
    void UnlinkEvents();

protected:
    StatBase() = default;
    StatBase(const StatBase&) : StatBase() {}
    StatBase& operator=(const StatBase&);

    virtual void SetDirtyInternal() { _dirty = true; }
    void Refresh(bool applyImmediate);

private:
    void OnModifierUpdated() { SetDirty(true); }

    std::vector<std::shared_ptr<Modifier>> _modifiers;
    mutable bool _dirty = true;
    mutable double _currentValue = 0.0;
};

} // namespace Drune
