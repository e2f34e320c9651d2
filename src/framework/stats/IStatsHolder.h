#pragma once

#include "engine/core/OrderedMap.h"
#include "framework/stats/Effect.h"
#include "framework/stats/StatBase.h"

namespace Drune {

/// A holder's stats, under the ids that modifiers name.
class StatList {
public:
    /// Throws for an id that is taken.
    StatList& operator()(const std::string& statId, StatBase& stat);

    /// A stat that is missing is created.
    template <class Stat>
    StatList& operator()(const std::string& statId, std::optional<Stat>& stat) {
        return (*this)(statId, stat ? *stat : stat.emplace());
    }

    /// Null when there is none.
    StatBase* Find(const std::string& statId) const;
    std::vector<Ref<StatBase>> All() const;

private:
    OrderedMap<std::string, Ref<StatBase>> _stats;
};

/// An object with stats that effects can reach. It leaves the effects system at the latest when it is destroyed.
class IStatsHolder {
public:
    virtual ~IStatsHolder();

    /// A class lists its own stats, then has its base list theirs: `stats("Damage", _damage)("Range", _range)`.
    virtual void ListStats(StatList& stats) = 0;
    /// An effect that a holder refuses does not reach the holders below it either.
    virtual bool Compatible(const Effect&) const { return true; }
    virtual void SetLevel(int level);
};

} // namespace Drune
