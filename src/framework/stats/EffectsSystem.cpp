/*
 * Maps holders to their nodes and passes calls on to the node concerned, with a null holder
 * standing for the root. A parent must be registered before its children, because a new node is
 * built on its parent's. Afterwards effects enter at one node, which spreads them to those below.
 */
#include "framework/stats/EffectsSystem.h"

#include "framework/stats/LevelStat.h"

#include <unordered_map>

namespace Drune {
namespace {

struct Tree {
    std::shared_ptr<EffectsContext> RootContext = std::make_shared<EffectsContext>(nullptr, nullptr);
    // These pointers own the nodes, since a parent refers to its children weakly; a node that is
    // erased here lives on only while something else holds it.
    std::unordered_map<const IStatsHolder*, std::shared_ptr<EffectsContext>> ContextMap;
};

/// Never destroyed, because holders in other statics unregister at exit.
Tree& TheTree() {
    static Tree& tree = *new Tree;
    return tree;
}

void ForgetDescendants(const EffectsContext& context) {
    // The list holds the nodes, so one that is erased from the map survives until its own children
    // have been visited.
    for (const auto& subContext : context.SubContexts()) {
        TheTree().ContextMap.erase(subContext->Owner());
        ForgetDescendants(*subContext);
    }
}

} // namespace

std::shared_ptr<EffectsContext> EffectsSystem::ContextOf(const IStatsHolder* holder) {
    if (!holder)
        return TheTree().RootContext;
    const auto match = TheTree().ContextMap.find(holder);
    return match == TheTree().ContextMap.end() ? nullptr : match->second;
}

void EffectsSystem::RegisterContext(IStatsHolder& holder, const IStatsHolder* parent, bool applyImmediate) {
    const auto parentContext = ContextOf(parent);
    if (!parentContext)
        throw std::out_of_range("The parent of a stats holder is not registered.");
    const auto context = std::make_shared<Context>(parentContext, &holder);
    // The map is tried before the parent is told, so a duplicate throws with the tree unchanged.
    if (!TheTree().ContextMap.emplace(&holder, context).second)
        throw std::invalid_argument("The stats holder is registered already.");
    parentContext->AddSubContext(context);
    if (applyImmediate)
        context->InitializeEffects(true);
}

void EffectsSystem::Unregister(const IStatsHolder& holder, bool keepChildren) {
    const auto context = ContextOf(&holder);
    if (!context)
        return;
    TheTree().ContextMap.erase(&holder);
    // The local pointer keeps the node alive after the erase. Its parent is not null, because only
    // the root lacks one and no holder leads to the root.
    context->Parent()->RemoveSubContext(*context);
    if (!keepChildren)
        ForgetDescendants(*context);
}

void EffectsSystem::AddEffect(const std::shared_ptr<Effect>& effect, const IStatsHolder* owner) {
    if (const auto context = ContextOf(owner))
        context->AddNewEffect(effect);
}

void EffectsSystem::RemoveEffect(const std::shared_ptr<Effect>& effect, const IStatsHolder* owner) {
    if (const auto context = ContextOf(owner))
        context->RemoveEffect(effect);
}

void EffectsSystem::Clear(bool unlinkStatEvents) {
    // This must precede the new tree: once the map lets go of the nodes, the weak links no longer
    // lead to them.
    ContextOf(nullptr)->ClearEffects(true, unlinkStatEvents);
    TheTree() = Tree();
}

void EffectsSystem::SetLevel(const IStatsHolder& owner, int level) {
    if (const auto context = ContextOf(&owner))
        for (const Ref<StatBase>& stat : context->GetStats())
            if (auto* levelStat = stat.As<LevelStat>())
                levelStat->SetLevel(level);
}

} // namespace Drune
