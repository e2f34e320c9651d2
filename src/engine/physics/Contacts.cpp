#include "engine/physics/Contacts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/physics/World2D.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace Engine {
namespace {

/// A collider that moved further within a step was put there, and sweeps nothing on its way.
constexpr float LongestSweep = 2.f;
constexpr int MostSamples = 32;
constexpr float LeastSpacing = 0.001f;

struct Handler {
    Ref<Component> Owner;
    TriggerHandler* Callbacks;
};

struct Entry {
    ColliderBase* Collider;
    std::uint64_t Serial;
    Volume Now;
    /// Since the last step.
    Vec3 Travel{0.f};
    /// Of the path since the last step.
    Vec3 Min{0.f}, Max{0.f};
    int Layer = 0;
    bool IsTrigger = false;
    bool IsMeasured = false;
    /// Found again whenever the components of any object change.
    std::vector<Handler> Handlers;
    std::uint64_t HandlersRevision = std::numeric_limits<std::uint64_t>::max();
    /// Where its pairs of the last step begin among `pairs`, of those in which it comes first, and how many there are.
    std::uint32_t FirstPair = 0, PairsAsFirst = 0;
};

struct Pair {
    std::uint64_t First, Second;
    ColliderBase* FirstCollider;
    ColliderBase* SecondCollider;

    bool operator<(const Pair& other) const {
        return First != other.First ? First < other.First : Second < other.Second;
    }
};

namespace Report {
enum Kind : std::uint8_t { Exit, Enter, Stay };
}

/// An entry's path as the sweep reads it, packed so that the sweep runs through memory in order.
struct Path {
    Vec3 Min, Max;
    std::uint32_t Entry;
    bool IsTrigger, IsFlat;
};

std::uint64_t nextSerial = 1;
std::vector<Entry> entries;
/// False only while none of `entries` is a trigger.
bool mayHaveTrigger = false;
/// Whether every entry has been marked as not measured since the last step that measured them.
bool areAllUnmeasured = false;
/// Those that touched at the end of the last step, in order.
std::vector<Pair> pairs;
// Kept from step to step, so that a steady scene allocates nothing.
/// Whether each of `pairs` touches still.
std::vector<std::uint8_t> kept;
/// The enters as the sweep finds them, until they are put in order.
std::array<std::vector<Pair>, 3> reports;
std::vector<Pair> touching;
std::vector<Path> paths;
/// Entries by where their paths started in the last step; a new one comes last.
std::vector<std::uint32_t> sweepOrder;

void Measure(Entry& entry) {
    const Volume now = entry.Collider->WorldVolume();
    const Vec3 center = now.Center(), reach = now.Reach();
    entry.Travel = entry.IsMeasured ? center - entry.Now.Center() : Vec3(0.f);
    if (SqrLength(entry.Travel) > LongestSweep * LongestSweep)
        entry.Travel = Vec3(0.f);
    entry.Now = now;
    entry.Min = glm::min(center - reach, center - reach - entry.Travel);
    entry.Max = glm::max(center + reach, center + reach - entry.Travel);
    entry.Layer = entry.Collider->Object().Layer();
    entry.IsTrigger = entry.Collider->IsTrigger;
    entry.IsMeasured = true;
}

/// An object's own colliders do not touch each other.
bool Agree(const Entry& first, const Entry& second) {
    if ((!first.IsTrigger && !second.IsTrigger) || &first.Collider->Object() == &second.Collider->Object())
        return false;
    if (first.Now.IsFlat != second.Now.IsFlat || !first.Collider->ContactLayers.Contains(second.Layer) ||
        !second.Collider->ContactLayers.Contains(first.Layer))
        return false;
    if (first.Now.IsFlat) {
        const auto& ignored = World2D::Get().Ignored;
        return first.Layer < 0 || first.Layer >= int(ignored.size()) ||
               !ignored[std::size_t(first.Layer)].Contains(second.Layer);
    }
    return !static_cast<const Collider*>(first.Collider)
                ->IgnoresContacts(*static_cast<const Collider*>(second.Collider));
}

/// Tested as a whole rather than term by term: which of the paths that the sweep passes meet is hard to foresee, and a
/// branch that guesses wrong costs more than the comparisons.
bool BoundsMeet(const Path& first, const Path& second) {
    return bool(int(first.IsTrigger | second.IsTrigger) & int(first.IsFlat == second.IsFlat) &
                int(first.Min.y <= second.Max.y) & int(second.Min.y <= first.Max.y) &
                int(first.IsFlat | ((first.Min.z <= second.Max.z) & (second.Min.z <= first.Max.z))));
}

constexpr std::size_t NotBefore = std::numeric_limits<std::size_t>::max();

/// Where a pair is among those of the last step, found among the few of its first entry.
std::size_t PlaceBefore(const Entry& first, std::uint64_t second) {
    for (std::size_t i = first.FirstPair; i < first.FirstPair + first.PairsAsFirst; ++i)
        if (pairs[i].Second == second)
            return i;
    return NotBefore;
}

/// Tries points along the way that the two moved relative to each other, spaced so that neither passes the other.
bool MetOnTheWay(const Entry& first, const Entry& second) {
    const Vec3 travel = first.Travel - second.Travel;
    const float spacing = std::max(first.Now.HalfWidth() + second.Now.HalfWidth(), LeastSpacing);
    const int samples = std::min(CeilToInt(glm::length(travel) / spacing), MostSamples);
    for (int sample = 1; sample < samples; ++sample)
        if (first.Now.Moved(travel * (float(sample) / float(samples) - 1.f)).Touches(second.Now))
            return true;
    return false;
}

void Consider(const Entry& first, const Entry& second) {
    if (!Agree(first, second))
        return;
    const bool inOrder = first.Serial < second.Serial;
    const Pair pair{std::min(first.Serial, second.Serial), std::max(first.Serial, second.Serial),
                    (inOrder ? first : second).Collider, (inOrder ? second : first).Collider};
    // A pair that touched in the last step and has parted since did not pass through each other on the way.
    const std::size_t before = PlaceBefore(inOrder ? first : second, pair.Second);
    if (!first.Now.Touches(second.Now) && (before != NotBefore || !MetOnTheWay(first, second)))
        return;
    if (before != NotBefore)
        kept[before] = true;
    else
        reports[Report::Enter].push_back(pair);
}

/// Paths move little from step to step, so the last step's order is nearly right.
void SortByStart() {
    for (auto path = paths.begin(); path != paths.end(); ++path) {
        auto place = path;
        while (place != paths.begin() && (place - 1)->Min.x > path->Min.x)
            --place;
        std::rotate(place, path, path + 1);
    }
    for (std::size_t i = 0; i < paths.size(); ++i)
        sweepOrder[i] = paths[i].Entry;
}

/// Sweeps along x, after the starts of their paths.
void FindTouching() {
    kept.assign(pairs.size(), false);
    reports[Report::Enter].clear();
    paths.resize(sweepOrder.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Field by field, since a whole path put together first would be read back before it is written out.
        const Entry& entry = entries[sweepOrder[i]];
        Path& path = paths[i];
        path.Min = entry.Min;
        path.Max = entry.Max;
        path.Entry = sweepOrder[i];
        path.IsTrigger = entry.IsTrigger;
        path.IsFlat = entry.Now.IsFlat;
    }
    SortByStart();
    const auto end = paths.end();
    for (auto first = paths.begin(); first != end; ++first)
        for (auto second = first + 1; second != end && second->Min.x <= first->Max.x; ++second)
            if (BoundsMeet(*first, *second))
                Consider(entries[first->Entry], entries[second->Entry]);
}

/// Exits, then enters, then stays, each in the order of the pairs; and those that touch now, in order.
void Compare() {
    auto& [exits, enters, stays] = reports;
    exits.clear();
    stays.clear();
    for (std::size_t i = 0; i < pairs.size(); ++i)
        (kept[i] ? stays : exits).push_back(pairs[i]);
    std::sort(enters.begin(), enters.end());
    touching.clear();
    std::merge(stays.begin(), stays.end(), enters.begin(), enters.end(), std::back_inserter(touching));
}

bool HasTrigger() {
    mayHaveTrigger = mayHaveTrigger &&
                     std::ranges::any_of(entries, [](const Entry& entry) { return bool(entry.Collider->IsTrigger); });
    return mayHaveTrigger;
}

void RefreshHandlers(Entry& entry) {
    if (entry.HandlersRevision == SceneObject::ComponentRevision())
        return;
    entry.HandlersRevision = SceneObject::ComponentRevision();
    entry.Handlers.clear();
    for (const auto& component : entry.Collider->Object().Components())
        if (auto* callbacks = dynamic_cast<TriggerHandler*>(component.get()))
            entry.Handlers.push_back({component.get(), callbacks});
}

void Call(Report::Kind kind, TriggerHandler& handler, ColliderBase& other) {
    Guarded([&] {
        if (kind == Report::Enter)
            handler.OnTriggerEnter(other);
        else if (kind == Report::Stay)
            handler.OnTriggerStay(other);
        else
            handler.OnTriggerExit(other);
    });
}

} // namespace

TriggerFlag& TriggerFlag::operator=(bool isTrigger) {
    _isTrigger = isTrigger;
    mayHaveTrigger = mayHaveTrigger || isTrigger;
    return *this;
}

void ColliderBase::OnEnable() {
    Contacts::Add(*this);
}

void ColliderBase::OnDisable() {
    Contacts::Remove(*this);
}

void Contacts::Add(ColliderBase& collider) {
    collider._contactSerial = nextSerial++;
    collider._contactIndex = entries.size();
    entries.push_back({.Collider = &collider, .Serial = collider._contactSerial});
    mayHaveTrigger = mayHaveTrigger || collider.IsTrigger;
    sweepOrder.push_back(std::uint32_t(collider._contactIndex));
}

void Contacts::Remove(ColliderBase& collider) {
    if (collider._contactSerial == 0)
        return;
    const std::uint64_t serial = std::exchange(collider._contactSerial, 0);
    std::erase_if(pairs, [serial](const Pair& pair) { return pair.First == serial || pair.Second == serial; });
    const auto index = std::uint32_t(collider._contactIndex), last = std::uint32_t(entries.size() - 1);
    std::swap(entries[index], entries.back());
    entries[index].Collider->_contactIndex = index;
    entries.pop_back();
    std::erase(sweepOrder, index);
    std::ranges::replace(sweepOrder, last, index);
}

std::size_t Contacts::PairCount() {
    return pairs.size();
}

void Contacts::Step() {
    // Without triggers there is nothing to find, and positions go stale.
    if (pairs.empty() && !HasTrigger()) {
        if (!std::exchange(areAllUnmeasured, true))
            for (Entry& entry : entries)
                entry.IsMeasured = false;
        return;
    }
    areAllUnmeasured = false;
    for (Entry& entry : entries)
        Measure(entry);
    IndexPairs();
    FindTouching();
    Compare();
    std::swap(pairs, touching);
    for (const Report::Kind kind : {Report::Exit, Report::Enter, Report::Stay})
        for (const Pair& pair : reports.at(kind)) {
            Raise(kind, *pair.FirstCollider, pair.First, *pair.SecondCollider, pair.Second);
            Raise(kind, *pair.SecondCollider, pair.Second, *pair.FirstCollider, pair.First);
        }
}

/// The pairs of each collider come one after another, since they are in order.
void Contacts::IndexPairs() {
    for (Entry& entry : entries)
        entry.PairsAsFirst = 0;
    for (std::uint32_t i = 0; i < pairs.size(); ++i) {
        Entry& entry = entries[pairs[i].FirstCollider->_contactIndex];
        if (entry.PairsAsFirst++ == 0)
            entry.FirstPair = i;
    }
}

/// Goes by index, since a handler may switch colliders on and off. Goes on while both colliders still run as they did
/// when the pair was found, and neither is about to go; that last is asked only when there is a handler to call.
void Contacts::Raise(int kind, ColliderBase& own, std::uint64_t ownSerial, ColliderBase& other,
                     std::uint64_t otherSerial) {
    for (std::size_t i = 0; own._contactSerial == ownSerial && other._contactSerial == otherSerial; ++i) {
        Entry& entry = entries[own._contactIndex];
        RefreshHandlers(entry);
        if (i >= entry.Handlers.size() || Lifecycle::IsDoomed(own) || Lifecycle::IsDoomed(other))
            return;
        const Handler handler = entry.Handlers[i];
        if (handler.Owner && handler.Owner->IsRunning())
            Call(Report::Kind(kind), *handler.Callbacks, other);
    }
}

} // namespace Engine
