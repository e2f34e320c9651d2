/*
 * Carries effects down a tree of nodes and puts their modifiers on the owners' stats. A node
 * records just the effects added to it directly; inherited ones are gathered by walking up through
 * the parents. Links up are strong and links down are weak, so a parent does not keep its children
 * alive.
 */
#include "framework/stats/EffectsContext.h"

namespace Drune {

EffectsContext::EffectsContext(std::shared_ptr<EffectsContext> parent, IStatsHolder* owner)
    : _parent(std::move(parent)), _owner(owner) {
    // The stats are listed once, here, so an id that the owner adds later is unknown to this node.
    if (owner)
        owner->ListStats(_ownerStats);
}

std::vector<std::shared_ptr<EffectsContext>> EffectsContext::SubContexts() const {
    std::vector<std::shared_ptr<EffectsContext>> contexts;
    // Expired nodes are skipped, and the pointers returned keep the others alive while a caller
    // walks them.
    for (const auto& subContext : _subContexts)
        if (auto context = subContext.lock())
            contexts.push_back(std::move(context));
    return contexts;
}

bool EffectsContext::RemoveSubContext(const EffectsContext& context) {
    return std::erase_if(_subContexts, [&](const auto& subContext) { return subContext.lock().get() == &context; }) > 0;
}

void EffectsContext::InitializeEffects(bool applyToChildren) {
    // Inherited effects are applied without being recorded here; they still belong to the nodes
    // above.
    for (const auto& effect : GetAllEffects())
        ApplyEffect(*effect, applyToChildren);
}

void EffectsContext::AddNewEffect(const std::shared_ptr<Effect>& effect) {
    if (std::ranges::count(_activeEffects, effect) == 0)
        ApplyEffect(*_activeEffects.emplace_back(effect), true);
}

// The parameter is a copy, so the effect outlives the erase even if the caller passed the list's
// own element.
void EffectsContext::RemoveEffect(std::shared_ptr<Effect> effect) {
    if (std::erase(_activeEffects, effect) > 0)
        DiscardEffect(*effect, true);
}

void EffectsContext::ApplyEffect(const Effect& effect, bool applyToChildren) {
    if (_owner && !_owner->Compatible(effect))
        return;
    for (const auto& modifier : effect.modifiers)
        if (StatBase* stat = _ownerStats.Find(modifier->statId))
            stat->AddModifier(modifier, true);
    if (applyToChildren)
        for (const auto& context : SubContexts())
            context->ApplyEffect(effect, true);
}

void EffectsContext::DiscardEffect(const Effect& effect, bool applyToChildren) {
    // No question of compatibility is needed: a stat that never got the modifier ignores its
    // removal.
    for (const auto& modifier : effect.modifiers)
        if (StatBase* stat = _ownerStats.Find(modifier->statId))
            stat->RemoveModifier(modifier, true);
    if (applyToChildren)
        for (const auto& context : SubContexts())
            context->DiscardEffect(effect, true);
}

void EffectsContext::ClearEffects(bool applyChildren, bool unlinkStatEvents) {
    // Unlinking comes first, so that the removals below reach none of the old listeners.
    if (unlinkStatEvents)
        for (const Ref<StatBase>& stat : GetStats())
            stat->UnlinkEvents();
    for (const auto& effect : std::exchange(_activeEffects, {}))
        DiscardEffect(*effect, applyChildren);
    if (applyChildren)
        for (const auto& context : SubContexts())
            context->ClearEffects(true, unlinkStatEvents);
}

EffectList EffectsContext::GetAllEffects() const {
    EffectList effects = _parent ? _parent->GetAllEffects() : EffectList();
    effects.insert(effects.end(), _activeEffects.begin(), _activeEffects.end());
    return effects;
}

int EffectsContext::GetAllEffectsNonAlloc(std::span<std::shared_ptr<Effect>> result) const {
    const int inherited = _parent ? _parent->GetAllEffectsNonAlloc(result) : 0;
    // The ancestors fill the front and this node takes what is left: with room for 4 and 3
    // inherited, one of 2 own effects is copied and the result is 4.
    const int own = int(std::min(std::ssize(_activeEffects), std::ssize(result) - inherited));
    std::copy_n(_activeEffects.begin(), own, result.begin() + inherited);
    return inherited + own;
}

} // namespace Drune
