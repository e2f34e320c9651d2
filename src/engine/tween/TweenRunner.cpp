#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenNode.h"

#include <deque>
#include <functional>

namespace Engine::TweenRunner {
namespace {

/// Nodes never move and are never freed, so a handle can always look at its node's generation.
std::deque<TweenNode> storage;
std::vector<TweenNode*> spare;
/// In creation order, but for the steps that have been seen in their sequences: those are played by their sequences
/// alone, and a frame need not look at them. A dead node stays until the next update, since one of its callbacks
/// may be running.
std::vector<TweenNode*> inUse;

/// With the steps that have left the list. Those still on it are dead now, and the list lets them go.
void Release(TweenNode& node) {
    node.ForEachStep([](TweenNode& step) {
        if (!step.IsListed)
            Release(step);
    });
    node.Recycle();
    spare.push_back(&node);
}

void Advance(TweenNode& node) {
    const float seconds = node.IsRealTime ? Time::RealDelta() : Time::Delta();
    if (seconds > 0.f && !node.IsPaused && !node.IsStep())
        Guarded([&] { node.Advance(seconds); });
}

} // namespace

TweenNode& NewNode() {
    if (spare.empty()) {
        inUse.push_back(&storage.emplace_back());
    } else {
        inUse.push_back(spare.back());
        spare.pop_back();
    }
    inUse.back()->IsListed = true;
    return *inUse.back();
}

std::vector<Tween> Find(const std::function<bool(const TweenNode&)>& matches) {
    std::vector<Tween> found;
    for (TweenNode* node : inUse)
        if (node && node->IsAlive() && !node->IsStep() && matches(*node))
            found.emplace_back(*node);
    return found;
}

void Update() {
    // Tweens that the callbacks start wait for the next frame.
    for (std::size_t i = 0, count = inUse.size(); i < count; ++i) {
        PrefetchAhead(inUse, i, std::identity());
        TweenNode& node = *inUse[i];
        if (!node.IsAlive())
            Release(*std::exchange(inUse[i], nullptr));
        else if (node.IsStep())
            std::exchange(inUse[i], nullptr)->IsListed = false;
        else
            Advance(node);
    }
    std::erase(inUse, nullptr);
}

void Clear() {
    for (TweenNode* node : std::exchange(inUse, {}))
        Release(*node);
}

} // namespace Engine::TweenRunner
