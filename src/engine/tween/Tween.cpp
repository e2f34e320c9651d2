/*
 * Implements the handles through which callers set up and control tweens. A `Tween` is a node
 * pointer plus the generation it was made for, so copies steer the same node. Changes to its
 * settings go through `Configure`, which does nothing once the handle is dead, so calls can be
 * chained without checks. A `Sequence` is a tween whose node holds other tweens as steps.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {

Tween::Tween(TweenNode& node) : _node(&node), _generation(node.Generation) {}

// Null once the generation has moved on, so an old handle cannot touch a node's next use. The node
// is read even then, so its memory must outlast every handle.
TweenNode* Tween::Node() const {
    return _node && _node->Generation == _generation && _node->IsAlive() ? _node : nullptr;
}

template <class Change>
Tween Tween::Configure(Change change) const {
    if (TweenNode* node = Node()) {
        // Comes before the change, while the node still has its old settings.
        node->Disturb();
        change(*node);
    }
    return *this;
}

bool Tween::IsPlaying() const {
    // `IsAlive` has to come first, since `_node` may be null.
    return IsAlive() && !_node->IsPaused;
}

float Tween::Length() const {
    return IsAlive() ? float(_node->Length()) : 0.f;
}

void Tween::Kill() const {
    Configure([](TweenNode& node) { node.Kill(); });
}

void Tween::Complete() const {
    Configure([](TweenNode& node) { node.Complete(); });
}

void Tween::Pause() const {
    Configure([](TweenNode& node) { node.IsPaused = true; });
}

void Tween::Resume() const {
    Configure([](TweenNode& node) { node.IsPaused = false; });
}

Tween Tween::With(Ease ease) const {
    return Configure([=](TweenNode& node) { node.Easing = ease; });
}

Tween Tween::With(const Curve& curve) const {
    return Configure([&](TweenNode& node) { node.EasingCurve = curve; });
}

Tween Tween::From(TweenValue value) const {
    return Configure([&](TweenNode& node) { node.StartFrom(value); });
}

Tween Tween::Relative() const {
    return Configure([](TweenNode& node) { node.IsRelative = true; });
}

Tween Tween::BySpeed() const {
    return Configure([](TweenNode& node) { node.UseDurationAsSpeed(); });
}

Tween Tween::Delay(float seconds) const {
    return Configure([=](TweenNode& node) { node.Delay = std::max(seconds, 0.f); });
}

Tween Tween::Loops(int count, Loop loop) const {
    return Configure([=](TweenNode& node) { node.LoopCount = std::max(count, 1), node.LoopKind = loop; });
}

Tween Tween::Forever(Loop loop) const {
    // `Loops` raises counts below 1, so `Endless` must be at least 1 to arrive unchanged.
    return Loops(TweenNode::Endless, loop);
}

Tween Tween::RealTime(bool isRealTime) const {
    return Configure([=](TweenNode& node) { node.IsRealTime = isRealTime; });
}

Tween Tween::OwnedBy(const Tracked* owner) const {
    return Configure([=](TweenNode& node) { node.Owner = owner ? owner->GetLife() : Life(); });
}

Tween Tween::OnUpdate(Action callback) const {
    return Configure([&](TweenNode& node) { node.OnUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
    return Configure([&](TweenNode& node) { node.OnComplete = std::move(callback); });
}

Tween::operator Wait() const {
    // The lambda keeps its own copy of the handle, so the wait does not depend on this object. A
    // dead handle ends it at the first check.
    return Until([tween = *this] { return !tween.IsAlive(); });
}

Sequence::Sequence(const Tracked* owner) : Tween(TweenRunner::NewNode()) {
    OwnedBy(owner).With(Ease::Linear);
}

Sequence Sequence::Append(Tween step) const {
    // Moves the join time to the present end, so a following `Join` starts together with this
    // step.
    Configure([](TweenNode& node) { node.JoinTime = node.Duration; });
    return Join(step);
}

Sequence Sequence::Join(Tween step) const {
    // The 0 for a dead sequence is never used as a time, as `Insert` then kills the step.
    return Insert(IsAlive() ? _node->JoinTime : 0.f, step);
}

Sequence Sequence::Insert(float time, Tween step) const {
    // A step that finds no living sequence is killed rather than left to play on its own. A dead
    // step is ignored.
    if (!IsAlive())
        step.Kill();
    else if (TweenNode* child = step.Node())
        _node->AddStep(time, *child);
    return *this;
}

Sequence Sequence::Wait(float seconds) const {
    Configure([=](TweenNode& node) {
        // At a duration of 3, `Wait(2)` sets the join time to 3 and the duration to 5: a `Join`
        // right after it starts with the pause, an `Append` after it.
        node.JoinTime = node.Duration;
        node.Duration += std::max(seconds, 0.f);
    });
    return *this;
}

Sequence Sequence::Call(Action callback) const {
    // The step is an empty sequence without an owner, there only for its completion callback.
    return Append(Sequence(nullptr).OnComplete(std::move(callback)));
}

Sequence Sequence::CallAt(float time, Action callback) const {
    return Insert(time, Sequence(nullptr).OnComplete(std::move(callback)));
}

} // namespace Engine
