#pragma once

#include "framework/stats/EffectsContext.h"

namespace Drune {

/// Routes effects to stats. Holders form a tree, and an effect reaches its holder and all below it; an effect without a
/// holder reaches everyone. Holders that are not registered are ignored, and an effect is known by its identity.
class EffectsSystem {
public:
    using Context = EffectsContext;

    /// Without `applyImmediate` the holder misses the effects that are already there. Throws when the holder is
    /// registered already, or the parent is not.
    static void RegisterContext(IStatsHolder& holder, const IStatsHolder* parent = nullptr, bool applyImmediate = true);
    /// The modifiers stay on the stats. Children that are kept stay registered, but outside the tree.
    static void Unregister(const IStatsHolder& holder, bool keepChildren = false);

    static void AddEffect(const std::shared_ptr<Effect>& effect, const IStatsHolder* owner = nullptr);
    static void RemoveEffect(const std::shared_ptr<Effect>& effect, const IStatsHolder* owner = nullptr);
    /// Withdraws every effect and forgets every holder.
    static void Clear(bool unlinkStatEvents);

    static void SetLevel(const IStatsHolder& owner, int level);

    /// The root for no holder; null for one that is not registered.
    static std::shared_ptr<Context> ContextOf(const IStatsHolder* holder);
};

} // namespace Drune
