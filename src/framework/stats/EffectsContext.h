#pragma once

#include "framework/stats/IStatsHolder.h"

#include <span>

namespace Drune {

using EffectList = std::vector<std::shared_ptr<Effect>>;

/// One holder's node in the tree of the effects system. A node keeps the one above it alive, so that nodes cut off from
/// the tree stay whole.
class EffectsContext {
public:
    /// The root has neither.
    EffectsContext(std::shared_ptr<EffectsContext> parent, IStatsHolder* owner);

    EffectsContext* Parent() const { return _parent.get(); }
    const IStatsHolder* Owner() const { return _owner; }
    std::vector<std::shared_ptr<EffectsContext>> SubContexts() const;
    void AddSubContext(const std::shared_ptr<EffectsContext>& context) { _subContexts.push_back(context); }
    bool RemoveSubContext(const EffectsContext& context);

    /// Applies the effects that were there before this node.
    void InitializeEffects(bool applyToChildren);
    void AddNewEffect(const std::shared_ptr<Effect>& effect);
    void RemoveEffect(std::shared_ptr<Effect> effect);
    void ApplyEffect(const Effect& effect, bool applyToChildren);
    void DiscardEffect(const Effect& effect, bool applyToChildren);
    void ClearEffects(bool applyChildren, bool unlinkStatEvents);

    /// The root's first, this node's last.
    EffectList GetAllEffects() const;
    /// As many of them as fit; gives their number.
    int GetAllEffectsNonAlloc(std::span<std::shared_ptr<Effect>> result) const;
    const EffectList& GetSelfEffects() const { return _activeEffects; }
    std::vector<Ref<StatBase>> GetStats() const { return _ownerStats.All(); }

private:
    std::shared_ptr<EffectsContext> _parent;
    IStatsHolder* _owner;
    std::vector<std::weak_ptr<EffectsContext>> _subContexts;
    EffectList _activeEffects;
    StatList _ownerStats;
};

} // namespace Drune
