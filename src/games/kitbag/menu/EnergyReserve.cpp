/*
 * Keeps the energy value and its regeneration clock in memory and mirrors changes to Prefs through
 * Store and SetClock. Nothing here runs on a timer, so a caller must poll Regenerate. Dropping
 * below the maximum starts the clock, and reaching the maximum clears it.
 */
#include "games/kitbag/menu/EnergyReserve.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/prefs/Prefs.h"

namespace Kitbag {
namespace {

constexpr std::string_view InitializedKey = "EnergyInitialized";
constexpr std::string_view EnergyKey = "CurrentEnergy";
constexpr std::string_view ClockKey = "LastEnergyTickUTC";

} // namespace

EnergyReserve::EnergyReserve(int maximum, int startingEnergy, TimeSpan period) : _maximum(maximum), _period(period) {
    if (Prefs::HasKey(InitializedKey)) {
        LoadFromPrefs(startingEnergy);
        return;
    }
    Store(startingEnergy);
    SetClock(IsFull() ? std::nullopt : std::optional(DateTime::UtcNow()));
    Prefs::SetBool(InitializedKey, true);
}

void EnergyReserve::LoadFromPrefs(int startingEnergy) {
    _currentEnergy = Prefs::GetInt(EnergyKey, startingEnergy);
    if (_currentEnergy < 0) {
        Log::Warning("The stored {} {} is negative; using 0.", EnergyKey, _currentEnergy);
        Store(0);
    }
    _lastTickUtc = DateTime::ParseBinary(Prefs::GetString(ClockKey));
    if (!_lastTickUtc && !IsFull())
        _lastTickUtc = DateTime::UtcNow();
}

std::optional<TimeSpan> EnergyReserve::TimeUntilNextPoint() const {
    if (IsFull() || !_lastTickUtc)
        return std::nullopt;
    // The period may have run out before the next Regenerate call, so the wait is held at zero
    // instead of going negative.
    return std::max(*_lastTickUtc + _period - DateTime::UtcNow(), TimeSpan());
}

void EnergyReserve::Spend(int amount) {
    Store(std::max(_currentEnergy - amount, 0));
    // A clock that already runs is kept, so spending again does not restart the wait.
    if (!IsFull() && !_lastTickUtc)
        SetClock(DateTime::UtcNow());
}

void EnergyReserve::Add(int amount) {
    // Energy above the maximum stays as it is: at 20 of 5 the clamp gives 0. At 3 of 5, adding 15
    // gives 2. The amount must not be negative, or the clamp's bounds cross.
    RaiseTo(_currentEnergy + std::clamp(_maximum - _currentEnergy, 0, amount));
}

void EnergyReserve::RaiseTo(int energy) {
    Store(energy);
    if (IsFull())
        SetClock(std::nullopt);
}

bool EnergyReserve::Regenerate() {
    if (IsFull() && _lastTickUtc)
        SetClock(std::nullopt);
    else if (!IsFull() && !_lastTickUtc)
        SetClock(DateTime::UtcNow());
    if (IsFull() || DateTime::UtcNow() - *_lastTickUtc < _period)
        return false;

    const TimeSpan elapsed = DateTime::UtcNow() - *_lastTickUtc;
    // With a period of 30 minutes, 70 minutes give 2 points and move the clock on by 60, so 10
    // stay counted. If the points fill the reserve, Add has already cleared the clock.
    const int points = FloorToInt(float(elapsed.TotalSeconds() / _period.TotalSeconds()));
    Add(points);
    // The unfinished part of the current period carries over.
    if (!IsFull())
        SetClock(*_lastTickUtc + TimeSpan(points * _period.Ticks()));
    return true;
}

void EnergyReserve::Store(int energy) {
    _currentEnergy = energy;
    Prefs::SetInt(EnergyKey, energy);
}

void EnergyReserve::SetClock(std::optional<DateTime> clock) {
    _lastTickUtc = clock;
    if (clock)
        Prefs::SetString(ClockKey, ToText(DateTime(clock->Ticks(), DateTimeKind::Utc).ToBinary()));
    else
        Prefs::DeleteKey(ClockKey);
}

} // namespace Kitbag
