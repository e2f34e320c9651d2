/*
 * Indexes a holder's stats by id, and ties the holder's end and its level to the effects system.
 */
#include "framework/stats/IStatsHolder.h"

#include "framework/stats/EffectsSystem.h"

namespace Drune {

StatList& StatList::operator()(const std::string& statId, StatBase& stat) {
    if (_stats.Contains(statId))
        throw std::invalid_argument("Two stats of one holder have the id \"" + statId + "\".");
    _stats[statId] = stat;
    return *this;
}

StatBase* StatList::Find(const std::string& statId) const {
    const Ref<StatBase>* stat = _stats.Find(statId);
    return stat ? stat->Get() : nullptr;
}

std::vector<Ref<StatBase>> StatList::All() const {
    std::vector<Ref<StatBase>> all;
    // Empty references are left out, so callers can use each result unchecked.
    for (const auto& [id, stat] : _stats)
        if (stat)
            all.push_back(stat);
    return all;
}

IStatsHolder::~IStatsHolder() {
    // Children keep their registration, as their holders may live on; for an unregistered holder
    // this does nothing.
    EffectsSystem::Unregister(*this, true);
}

void IStatsHolder::SetLevel(int level) {
    EffectsSystem::SetLevel(*this, level);
}

} // namespace Drune
