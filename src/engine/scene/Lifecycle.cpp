#include "engine/scene/Lifecycle.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

struct Sentence {
    Ref<Tracked> Victim;
    double Due;
};

std::uint64_t nextSerial = 0;
int buildDepth = 0;
std::vector<Ref<Component>> waitingForBuild;
std::vector<Ref<Component>> waitingForStart;
std::vector<Sentence> sentences;

} // namespace

/// The started components that override one of the repeating callbacks, in execution order.
class Lifecycle::TickList {
public:
    TickList(Component::Tick tick, void (Component::*callback)()) : _tick(tick), _callback(callback) {}

    void Add(Component& component) {
        component._listedTicks |= _tick;
        _joining.push_back({PlaceOf(component), component});
    }

    /// Unless it left for good or has not yet been let go.
    void Relist(Component& component) {
        if (!((component._ignoredTicks | component._pausedTicks | component._listedTicks) & _tick))
            Add(component);
    }

    void Run() {
        MergeJoining();
        for (std::size_t i = 0; i < _members.size(); ++i) {
            PrefetchAhead(_members, i, [](const Member& ahead) { return ahead.Item.Get(); });
            const Member& member = _members[i];
            if (Component* component = member.Item.Get(); component && component->_isRunning && !IsPaused(*component))
                Guarded([&] { (component->*_callback)(); });
            if (IsLeaving(member))
                _leavers.push_back(i);
        }
        LetGoOfLeavers();
    }

private:
    /// Where a component goes in execution order, kept beside it so that a merge need not visit every component.
    using Place = std::pair<int, std::uint64_t>;

    struct Member {
        Place Rank;
        Ref<Component> Item;
    };

    static Place PlaceOf(const Component& component) { return {component.ExecutionOrder(), component._serial}; }
    static bool IsGone(const Member& member) { return !member.Item; }
    static bool ComesFirst(const Member& left, const Member& right) { return left.Rank < right.Rank; }
    bool IsPaused(const Component& component) const { return component._pausedTicks & _tick; }
    bool IsLeaving(const Member& member) const {
        const Component* component = member.Item.Get();
        return !component || ((component->_ignoredTicks | component->_pausedTicks) & _tick);
    }
    bool Leave(const Member& member) const {
        if (!IsLeaving(member))
            return false;
        if (Component* component = member.Item.Get())
            component->_listedTicks &= std::uint8_t(~_tick);
        return true;
    }

    /// Newcomers mostly go at the end, so each finds its place by a binary search and the members after it move up
    /// from the back, without a copy of the rest. Members that have gone keep their places until the walk lets them
    /// go, since looking at each would wait on the memory of the whole list.
    void MergeJoining() {
        if (_joining.empty())
            return;
        std::erase_if(_joining, IsGone);
        std::ranges::sort(_joining, ComesFirst);
        auto kept = _members.size();
        _members.resize(kept + _joining.size());
        auto to = _members.end();
        for (auto joiner = _joining.crbegin(); joiner != _joining.crend(); ++joiner) {
            const auto end = _members.begin() + std::ptrdiff_t(kept);
            const auto from = std::upper_bound(_members.begin(), end, *joiner, ComesFirst);
            to = std::move_backward(from, end, to);
            *--to = *joiner;
            kept = std::size_t(from - _members.begin());
        }
        _joining.clear();
    }

    /// Those that were leaving when the walk passed them, unless they have come back since. One that leaves later in
    /// the walk is let go at the next, which calls it again only if it is still running; so only the leavers, and not
    /// every member, are looked at again.
    void LetGoOfLeavers() {
        if (_leavers.empty())
            return;
        auto kept = _members.begin() + std::ptrdiff_t(_leavers.front());
        for (std::size_t k = 0; k < _leavers.size(); ++k) {
            const auto leaver = _members.begin() + std::ptrdiff_t(_leavers[k]);
            const auto next =
                k + 1 < _leavers.size() ? _members.begin() + std::ptrdiff_t(_leavers[k + 1]) : _members.end();
            if (!Leave(*leaver))
                *kept++ = *leaver;
            kept = std::move(leaver + 1, next, kept);
        }
        _members.erase(kept, _members.end());
        _leavers.clear();
    }

    Component::Tick _tick;
    void (Component::*_callback)();
    std::vector<Member> _members;
    std::vector<Member> _joining;
    /// The places of the members that were leaving when the walk passed them; kept, since a frame must not allocate.
    std::vector<std::size_t> _leavers;
};

Lifecycle::TickList Lifecycle::_physicsTicks(Component::PhysicsTick, &Component::OnPhysicsStep);
Lifecycle::TickList Lifecycle::_frameTicks(Component::FrameTick, &Component::OnFrame);
Lifecycle::TickList Lifecycle::_lateTicks(Component::LateTick, &Component::OnLateFrame);

bool Lifecycle::GoesBefore(const Component& left, const Component& right) {
    return std::pair(left.ExecutionOrder(), left._serial) < std::pair(right.ExecutionOrder(), right._serial);
}

void Lifecycle::Sort(std::vector<Ref<Component>>& components) {
    std::erase(components, nullptr);
    std::ranges::sort(
        components, [](const Ref<Component>& left, const Ref<Component>& right) { return GoesBefore(*left, *right); });
}

void Lifecycle::OnAdded(Component& component) {
    component._serial = ++nextSerial;
    if (buildDepth > 0)
        waitingForBuild.emplace_back(component);
    else
        Refresh({component});
}

void Lifecycle::Build(const std::function<void()>& build) {
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // A half-wired tree stays asleep.
        if (--buildDepth == 0)
            waitingForBuild.clear();
        throw;
    }
    if (--buildDepth == 0)
        Refresh(std::exchange(waitingForBuild, {}));
}

void Lifecycle::Refresh(std::vector<Ref<Component>> components) {
    if (buildDepth > 0) {
        waitingForBuild.insert(waitingForBuild.end(), components.begin(), components.end());
        return;
    }
    Sort(components);
    for (const Ref<Component>& component : components)
        Wake(*component);
    for (const Ref<Component>& component : components)
        SyncRunning(*component);
}

void Lifecycle::Wake(Component& component) {
    if (component._isAwake || component._isDestroyed || !component.Object().IsActive())
        return;
    component._isAwake = true;
    Guarded([&] { component.OnWake(); });
}

void Lifecycle::SyncRunning(Component& component) {
    const bool running =
        component._isAwake && component._isEnabled && !component._isDestroyed && component.Object().IsActive();
    if (std::exchange(component._isRunning, running) == running)
        return;
    if (running && !component._isStarted)
        waitingForStart.emplace_back(component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    while (!waitingForStart.empty()) {
        std::vector<Ref<Component>> components = std::exchange(waitingForStart, {});
        Sort(components);
        for (const Ref<Component>& component : components)
            Start(*component);
    }
}

void Lifecycle::Start(Component& component) {
    if (component._isStarted || !component._isRunning)
        return;
    component._isStarted = true;
    for (TickList* list : {&_physicsTicks, &_frameTicks, &_lateTicks})
        list->Add(component);
    Guarded([&] { component.OnStart(); });
}

void Lifecycle::RunPhysicsStep() {
    _physicsTicks.Run();
}
void Lifecycle::RunFrame() {
    _frameTicks.Run();
}
void Lifecycle::RunLateFrame() {
    _lateTicks.Run();
}

void Lifecycle::Relist(Component& component) {
    for (TickList* list : {&_physicsTicks, &_frameTicks, &_lateTicks})
        list->Relist(component);
}

void Lifecycle::NotifyAwake(const std::function<void(Component&)>& notify) {
    const std::vector<Component*> found = Scenes::FindAll<Component>();
    std::vector<Ref<Component>> components(found.begin(), found.end());
    Sort(components);
    for (const Ref<Component>& component : components)
        if (component->_isAwake)
            Guarded([&] { notify(*component); });
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::NotifyFocus(bool focused) {
    NotifyAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::NotifyQuit() {
    NotifyAwake([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::RequestDestruction(Ref<Tracked> victim, float delay) {
    if (victim)
        sentences.push_back({victim, Time::PreciseNow() + delay});
}

bool Lifecycle::IsDoomed(const Component& component) {
    const auto strikes = [&component](const Sentence& sentence) {
        const Tracked* victim = sentence.Victim.Get();
        if (!victim || sentence.Due > Time::PreciseNow())
            return false;
        for (const Transform* object = &component.Object(); object; object = object->Parent())
            if (victim == object)
                return true;
        return victim == &component;
    };
    return std::ranges::any_of(sentences, strikes);
}

void Lifecycle::RunDestruction() {
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        const Sentence sentence = sentences[i];
        if (sentence.Due > Time::PreciseNow())
            continue;
        if (auto* object = sentence.Victim.As<SceneObject>())
            DestroyNow(*object);
        else if (auto* component = sentence.Victim.As<Component>())
            DestroyNow(*component);
    }
    std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.Victim; });
}

bool Lifecycle::Retire(std::vector<Component*> components) {
    std::erase_if(components, [](Component* component) { return std::exchange(component->_isDestroyed, true); });
    for (Component* component : components)
        SyncRunning(*component);
    for (Component* component : components)
        if (component->_isAwake)
            Guarded([&] { component->OnDestroy(); });
    return !components.empty();
}

void Lifecycle::RetireTree(SceneObject& object) {
    // A callback may add to the tree that is being destroyed.
    while (Retire(object.GetAllInChildren<Component>(Search::IncludeInactive))) {
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    RetireTree(object);
    delete &object;
}

void Lifecycle::DestroyNow(Component& component) {
    Retire({&component});
    std::erase_if(component.Object()._components,
                  [doomed = &component](const auto& owned) { return owned.get() == doomed; });
    ++SceneObject::_componentRevision;
}

void Lifecycle::DestroyChildrenNow(SceneObject& root) {
    RetireTree(root);
    while (root.ChildCount() > 0)
        delete root.Children().back();
    root._components.clear();
    ++SceneObject::_componentRevision;
}

} // namespace Engine
