#pragma once

#include "engine/core/DateTime.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The stored energy, and the clock that brings it back point by point while it is below the maximum.
class EnergyReserve {
public:
    EnergyReserve() = default;
    /// Reads the store, or fills it on a first launch.
    EnergyReserve(int maximum, int startingEnergy, TimeSpan period);

    int Energy() const { return _currentEnergy; }
    bool IsFull() const { return _currentEnergy >= _maximum; }
    /// Nothing unless a point is on its way.
    std::optional<TimeSpan> TimeUntilNextPoint() const;

    void Spend(int amount);
    /// Stops at the maximum.
    void Add(int amount);
    /// The one way past the maximum.
    void RaiseTo(int energy);
    /// Credits the time that has passed; true when that brought a point.
    bool Regenerate();

private:
    void LoadFromPrefs(int startingEnergy);
    void Store(int energy);
    void SetClock(std::optional<DateTime> clock);

    int _maximum = 0;
    TimeSpan _period;
    int _currentEnergy = 0;
    /// The moment from which the next point is counted.
    std::optional<DateTime> _lastTickUtc;
};

} // namespace Kitbag
