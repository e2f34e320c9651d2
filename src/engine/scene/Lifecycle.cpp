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

/// The started components that override one of the repeating callbacks, in execution order. It holds them by plain
/// pointers, so that a walk need not look up whether each still lives: a component takes itself off as it is
/// destroyed, leaving a gap that the walk lets go of.
class Lifecycle::TickList {
public:
    TickList(Component::Tick tick, void (Component::*callback)()) : _tick(tick), _callback(callback) {}

    void Add(Component& component) {
        component._listedTicks |= _tick;
        _joining.push_back({PlaceOf(component), &component, IsDozing(component)});
    }

    /// Found by a binary search, since a dozing component is alive.
    void SetDozing(Component& component) {
        if (!(component._listedTicks & _tick))
            return;
        const bool dozing = IsDozing(component);
        if (const auto joiner = std::ranges::find(_joining, &component, &Member::Item); joiner != _joining.end())
            joiner->Dozing = dozing;
        else if (const std::size_t place = PlaceIn(component, true); place < _items.size())
            _dozing[place] = dozing;
    }

    /// Unless it left for good or has not yet been let go.
    void Relist(Component& component) {
        if (!((component._ignoredTicks | component._pausedTicks | component._listedTicks) & _tick))
            Add(component);
    }

    /// Its place is found by a binary search while `ExecutionOrder` still answers for the whole component, and by a
    /// look at every member once only the base is left.
    void Forget(Component& component, bool canTellPlace) {
        if (!(component._listedTicks & _tick))
            return;
        component._listedTicks &= std::uint8_t(~_tick);
        if (const auto joiner = std::ranges::find(_joining, &component, &Member::Item); joiner != _joining.end())
            _joining.erase(joiner);
        else if (const std::size_t place = PlaceIn(component, canTellPlace); place < _items.size())
            _items[place] = nullptr, _dozing[place] = false;
    }

    void Run() {
        MergeJoining();
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_dozing[i])
                continue;
            if (const std::size_t ahead = i + PrefetchDistance; ahead < _items.size() && !_dozing[ahead])
                Prefetch(_items[ahead]);
            if (Component* component = _items[i]; component && component->_isRunning && !IsPaused(*component))
                Guarded([&] { (component->*_callback)(); });
            if (IsLeaving(_items[i]))
                _leavers.push_back(i);
        }
        LetGoOfLeavers();
    }

private:
    /// Where a component goes in execution order, kept apart from it so that a merge need not visit every component,
    /// and apart from the walked pointers so that a walk reads less.
    using Place = std::pair<int, std::uint64_t>;

    struct Member {
        Place Rank;
        Component* Item;
        bool Dozing;
    };

    static Place PlaceOf(const Component& component) { return {component.ExecutionOrder(), component._serial}; }
    static bool ComesFirst(const Member& left, const Member& right) { return left.Rank < right.Rank; }
    bool IsPaused(const Component& component) const { return component._pausedTicks & _tick; }
    bool IsDozing(const Component& component) const { return component._dozingTicks & _tick; }
    bool IsLeaving(const Component* component) const {
        return !component || ((component->_ignoredTicks | component->_pausedTicks) & _tick);
    }
    bool Leave(Component* component) const {
        if (!IsLeaving(component))
            return false;
        if (component)
            component->_listedTicks &= std::uint8_t(~_tick);
        return true;
    }

    /// The size of the list when it does not hold the component.
    std::size_t PlaceIn(const Component& component, bool canTellPlace) const {
        if (canTellPlace) {
            const auto rank = std::ranges::lower_bound(_ranks, PlaceOf(component));
            if (const auto place = std::size_t(rank - _ranks.begin());
                place < _items.size() && _items[place] == &component)
                return place;
        }
        return std::size_t(std::ranges::find(_items, &component) - _items.begin());
    }

    /// Newcomers mostly go at the end, so each finds its place by a binary search and the members after it move up
    /// from the back, without a copy of the rest.
    void MergeJoining() {
        if (_joining.empty())
            return;
        std::ranges::sort(_joining, ComesFirst);
        std::size_t kept = _items.size();
        std::size_t to = kept + _joining.size();
        _items.resize(to);
        _ranks.resize(to);
        _dozing.resize(to);
        for (auto joiner = _joining.crbegin(); joiner != _joining.crend(); ++joiner) {
            const auto from = std::size_t(
                std::upper_bound(_ranks.begin(), _ranks.begin() + std::ptrdiff_t(kept), joiner->Rank) - _ranks.begin());
            while (kept > from)
                Move(--kept, --to);
            --to;
            _items[to] = joiner->Item;
            _ranks[to] = joiner->Rank;
            _dozing[to] = joiner->Dozing;
        }
        _joining.clear();
    }

    /// Those that were leaving when the walk passed them, unless they have come back since. One that leaves later in
    /// the walk is let go at the next, which calls it again only if it is still running; so only the leavers, and not
    /// every member, are looked at again.
    void LetGoOfLeavers() {
        if (_leavers.empty())
            return;
        std::size_t kept = _leavers.front();
        for (std::size_t k = 0; k < _leavers.size(); ++k) {
            const std::size_t next = k + 1 < _leavers.size() ? _leavers[k + 1] : _items.size();
            for (std::size_t i = _leavers[k]; i < next; ++i)
                if (i > _leavers[k] || !Leave(_items[i]))
                    Move(i, kept++);
        }
        _items.resize(kept);
        _ranks.resize(kept);
        _dozing.resize(kept);
        _leavers.clear();
    }

    void Move(std::size_t from, std::size_t to) {
        _items[to] = _items[from];
        _ranks[to] = _ranks[from];
        _dozing[to] = _dozing[from];
    }

    Component::Tick _tick;
    void (Component::*_callback)();
    /// The members, with their places and whether they doze beside them.
    std::vector<Component*> _items;
    std::vector<Place> _ranks;
    std::vector<std::uint8_t> _dozing;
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

void Lifecycle::SetDozing(Component& component) {
    for (TickList* list : {&_physicsTicks, &_frameTicks, &_lateTicks})
        list->SetDozing(component);
}

void Lifecycle::OnDeleted(Component& component) {
    Unlist(component, false);
}

void Lifecycle::Unlist(Component& component, bool canTellPlace) {
    for (TickList* list : {&_physicsTicks, &_frameTicks, &_lateTicks})
        list->Forget(component, canTellPlace);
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
    for (Component* component : components)
        Unlist(*component, true);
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
