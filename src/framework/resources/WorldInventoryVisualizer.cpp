/*
 * Mirrors inventory contents as objects in the world, one listed entry per unit, and moves those
 * objects between views. Inventory changes become additions, removals or transfers; additions
 * reserve a slot, list the unit and go through Place, which either flies it or sets it down at
 * once. Flights are routines that outlive the call that started them, so they hold Refs and a
 * shared entry and check them before use. A registry of one world view per inventory lets a sender
 * find its receiver, so claims must be made and given up along with the view's enabling.
 */
#include "framework/resources/WorldInventoryVisualizer.h"

#include "engine/tween/Tweens.h"
#include "framework/resources/ResourceBehaviourPool.h"
#include "framework/resources/ResourceSystem.h"

namespace Drune::ResourceSystem {
namespace {

constexpr float FadeSeconds = 0.4f;
constexpr float ClearSeconds = 0.25f;

/// The shared config, or one of the same shape when none is registered, so that units still fly.
const StackingConfig& BuiltInStacking() {
    // Built once and kept for the whole run, so a flight can hold the returned reference across
    // frames.
    static const StackingConfig stacking{
        .ElevationChange = Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}),
        .MoveCurve = Curve({{0.f, 0.f}, {1.f, 1.f}}),
    };
    return stacking;
}

} // namespace

const StackingConfig& WorldInventoryVisualizer::Stacking() const {
    const StackingConfig* shared = ResourceSystem::GetStackingConfig();
    return shared ? *shared : BuiltInStacking();
}

const ResourceConfig* WorldInventoryVisualizer::LastItemConfig() const {
    return _resources.empty() ? nullptr : _resources.back()->ResourceConfig;
}

void WorldInventoryVisualizer::EnableVisualizer() {
    BaseInventoryVisualizer::EnableVisualizer();
    for (InventoryModule* inventory : BoundInventories())
        Claim(*inventory);
}

bool WorldInventoryVisualizer::OnNewInventoryGenerated(InventoryModule& inventory) {
    // The base class decides first; an inventory it turns down is not claimed.
    return BaseInventoryVisualizer::OnNewInventoryGenerated(inventory) && Claim(inventory);
}

// Claiming again for the same view is harmless, so enabling may repeat it. When another entry is
// registered, that one stays and this view is refused.
bool WorldInventoryVisualizer::Claim(InventoryModule& inventory) {
    const Ref<WorldInventoryVisualizer>* known = ResourceSystem::FindWorldView(inventory);
    if (known && known->Get() != this) {
        Log::Error("This Inventory({}) has more than one world inventory visualizer", inventory.Object().Name());
        return false;
    }
    ResourceSystem::SetWorldView(inventory, *this);
    return true;
}

void WorldInventoryVisualizer::GiveUpClaims() {
    for (InventoryModule* inventory : BoundInventories())
        ResourceSystem::RemoveWorldView(*inventory, *this);
}

void WorldInventoryVisualizer::DisableVisualizer() {
    // GiveUpClaims works from the bound inventories, so it runs before the base class does its
    // part.
    GiveUpClaims();
    BaseInventoryVisualizer::DisableVisualizer();
}

void WorldInventoryVisualizer::OnDestroy() {
    GiveUpClaims();
    BaseInventoryVisualizer::OnDestroy();
}

void WorldInventoryVisualizer::ResetInventory() {
    ClearResources(false, false);
    BaseInventoryVisualizer::ResetInventory();
}

void WorldInventoryVisualizer::ClearVisualizer() {
    ClearResources(false, false);
}

// Adds one unit per counted item to what is already listed and clears nothing. No origin is
// passed, so the units appear in their slots without flying.
void WorldInventoryVisualizer::Reorder(const std::vector<InventoryEntry>& entries) {
    for (const InventoryEntry& entry : entries)
        for (int i = 0; i < entry.Amount; ++i)
            AddResourceByConfig(entry.GetResourceConfig(), {}, true, false, {});
}

// Limits how many objects one change moves, not the inventory's amount. With a limit of 5, a
// change of 8 moves 5 and a change of 3 moves 3; zero or less means no limit.
int WorldInventoryVisualizer::ShownMoving(int amount) const {
    const int limit = _limitVisualAmountPerTransaction;
    return limit > 0 && limit <= amount ? limit : amount;
}

bool WorldInventoryVisualizer::IsOwnInventory(const InventoryModule* inventory) const {
    return std::ranges::count(BoundInventories(), inventory) > 0;
}

// The cases follow from which ends are present: only a destination adds, only a source removes,
// and both make a transfer. In a transfer between two views the sender moves the object and the
// receiver's own handler adds nothing, otherwise the unit would appear twice.
void WorldInventoryVisualizer::OnInventoryChange(InventoryModule* source, InventoryModule* destination,
                                                 const ResourceConfig& resource, int amount) {
    const int moving = ShownMoving(amount);
    for (int i = 0; i < moving; ++i) {
        if (!source && destination) {
            AddResourceByConfig(resource, {}, true, false, {});
        } else if (source && !destination) {
            RemoveResourceByConfig(resource, {}, false, false, {});
        } else if (source && destination) {
            const Ref<WorldInventoryVisualizer>* receiver = ResourceSystem::FindWorldView(*destination);
            if (IsOwnInventory(destination)) {
                // Units from an inventory that no world view shows would otherwise never appear here.
                if (!IsOwnInventory(source) && !ResourceSystem::FindWorldView(*source))
                    AddResourceByConfig(resource, {}, true, false, {});
            } else if (!receiver) {
                // No world view shows the destination, so the unit has nowhere to fly and just
                // goes away here.
                RemoveResourceByConfig(resource, {}, false, false, {});
            } else {
                SendResourceTo(resource, **receiver, true, true, false, {});
            }
        }
    }
}

void WorldInventoryVisualizer::AddResourceByConfig(const ResourceConfig& resource, Ref<Transform> origin,
                                                   bool fixRotation, bool addFirst, Callback callback) {
    ResourceBehaviour& object = ResourceBehaviourPool::GetItem(resource);
    // An origin is what makes the unit fly; without one it is set down at once.
    AddResource(object, origin, bool(origin), fixRotation, addFirst, std::move(callback));
}

void WorldInventoryVisualizer::AddResource(ResourceBehaviour& object, Ref<Transform> origin, bool useAnimation,
                                           bool fixRotation, bool addFirst, Callback callback) {
    // Reserved before the insert, because the slot index is the current list size: with 2 units
    // listed the new one gets slot 2, counted from zero.
    Transform& target = ReserveNextResourceDestination();
    auto unit = std::make_shared<ResourceEntry>(ResourceEntry{object.Config, Ref(object), false});
    _resources.insert(addFirst ? _resources.begin() : _resources.end(), unit);
    object.Object().SetParent(Ref<Transform>(&target), true);
    Place(unit, origin, target, useAnimation, fixRotation, std::move(callback));
    object.OwnerVisualizer = Ref(*this);
    DispatchResourceAddedEvent(&object, float(ResourceCount()));
}

// Both ways of arriving share one closing step. Only a flight runs the callback and resets the
// local position; a unit set down at once already has the target's position and rotation. The
// entry is shared with the closing step, so it stays valid even if the unit leaves the list in
// mid-flight.
void WorldInventoryVisualizer::Place(const std::shared_ptr<ResourceEntry>& unit, Ref<Transform> origin,
                                     Transform& target, bool useAnimation, bool fixRotation, Callback callback) {
    const Ref<Transform> slot(&target);
    const Ref<WorldInventoryVisualizer> self(this);
    const auto arrive = [unit, slot, self, callback](bool runCallback) {
        unit->IsPlaced = true;
        // Zero is relative to the present parent. If RearrangeSlots gave the unit another slot
        // during the flight, it lands in that one although it flew towards the first.
        if (ResourceBehaviour* object = unit->ResourceObject.Get(); object && runCallback)
            object->Object().SetLocalPosition(Vec3(0.f));
        if (runCallback && callback)
            callback();
        // The view may be gone by the time a flight ends; the callback above still runs, but
        // events and the hook need a live view.
        if (!self)
            return;
        self->DispatchResourceAddAnimFinishedEvent(unit->ResourceObject.Get());
        self->OnResourceAddAnimFinishedInternal(*unit, slot);
    };
    SceneObject& object = unit->ResourceObject->Object();
    if (useAnimation) {
        const auto landed = [arrive] { arrive(true); };
        Fly(Ref<Transform>(&object), origin, slot, fixRotation, landed);
        return;
    }
    object.SetPosition(target.Position());
    object.SetRotation(target.Rotation());
    arrive(false);
}

void WorldInventoryVisualizer::Fly(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, bool fixRotation,
                                   Callback callback) {
    // ResourceAnimation is virtual, so derived views change the path of a flight here without
    // touching Place or the removal code.
    StartRoutine(ResourceAnimation(object, from, to, fixRotation, std::move(callback)));
}

// Closes what ResourceAnimation opened with ChangeTransferCount(1), so every route through such a
// routine has to end here. The callback runs even when the object or target is gone, and the
// flight still counts while it runs.
void WorldInventoryVisualizer::EndFlight(const Ref<Transform>& object, const Ref<Transform>& to, bool fixRotation,
                                         const Callback& callback) {
    if (object && to) {
        object->SetPosition(to->Position());
        if (fixRotation)
            object->SetRotation(to->Rotation());
    }
    if (callback)
        callback();
    ChangeTransferCount(-1);
}

Routine WorldInventoryVisualizer::ResourceAnimation(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to,
                                                    bool fixRotation, Callback callback) {
    ChangeTransferCount(1);
    const StackingConfig& stacking = Stacking();
    const Quat startRotation = object ? object->Rotation() : NoRotation;
    // SendResourceTo gives no origin, so such a flight starts from wherever the unit is now.
    const Vec3 start = from ? from->Position() : object ? object->Position() : Vec3(0.f);
    const float duration = stacking.AnimDuration;
    // A duration of zero skips the loop, so t is not divided by zero and the unit goes straight to
    // its target. Object and target are checked again after each wait, since either may vanish
    // between frames.
    for (float elapsed = 0.f; elapsed < duration && object && to; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        const float share = std::clamp(stacking.MoveCurve.Evaluate(t), 0.f, 1.f);
        // The target's position is read each frame, so the flight follows a moving receiver. With
        // the built-in curves, t of 0.5 puts the unit midway and the full MaxElevation above the
        // line.
        object->SetPosition(Lerp(start, to->Position(), share) +
                            Up * (stacking.ElevationChange.Evaluate(t) * stacking.MaxElevation));
        if (fixRotation)
            object->SetRotation(glm::slerp(startRotation, to->Rotation(), share));
        co_await NextFrame();
    }
    EndFlight(object, to, fixRotation, callback);
}

Transform& WorldInventoryVisualizer::ReserveNextResourceDestination() {
    const std::size_t next = _resources.size();
    // A slot can be missing from the list or left empty; in both cases the view's own object
    // serves as the place.
    if (next < _resourceSlots.size() && _resourceSlots[next])
        return *_resourceSlots[next];
    return Object();
}

// Matches units to slots by list index again, closing the gap a removal left. With units A, B and
// C in slots 0 to 2, removing A moves B to slot 0 and C to slot 1.
void WorldInventoryVisualizer::RearrangeSlots() {
    for (std::size_t i = 0; i < _resources.size(); ++i) {
        ResourceBehaviour* object = _resources[i]->ResourceObject.Get();
        if (!object)
            continue;
        Transform& slot = i < _resourceSlots.size() && _resourceSlots[i] ? *_resourceSlots[i] : Object();
        object->Object().SetParent(Ref<Transform>(&slot), true);
        // A unit still in flight lands in its new slot.
        if (_resources[i]->IsPlaced)
            object->Object().SetLocalPosition(Vec3(0.f));
    }
}

// Searches from the back of the list, so units added first in the list are found last. Configs are
// compared by address, not by content.
std::shared_ptr<WorldInventoryVisualizer::ResourceEntry>
WorldInventoryVisualizer::NewestOf(const ResourceConfig& resource) const {
    for (auto unit = _resources.rbegin(); unit != _resources.rend(); ++unit)
        if ((*unit)->ResourceConfig == &resource)
            return *unit;
    return nullptr;
}

ResourceBehaviour* WorldInventoryVisualizer::RemoveResourceByConfig(const ResourceConfig& resource,
                                                                    Ref<Transform> destination, bool useAnimation,
                                                                    bool fixRotation, Callback callback) {
    const std::shared_ptr<ResourceEntry> unit = NewestOf(resource);
    return unit ? RemoveResourceByEntry(unit, destination, useAnimation, fixRotation, std::move(callback), true)
                : nullptr;
}

// Takes a unit off the list and hands its object to the caller, no longer owned by this view. The
// callback runs only if the unit flies, which needs both useAnimation and a destination.
ResourceBehaviour* WorldInventoryVisualizer::RemoveResourceByEntry(const std::shared_ptr<ResourceEntry>& unit,
                                                                   Ref<Transform> destination, bool useAnimation,
                                                                   bool fixRotation, Callback callback, bool fade) {
    const auto listed = std::ranges::find(_resources, unit);
    // An entry that was removed before gives null and sends no events, so a repeated removal
    // changes nothing.
    if (listed == _resources.end())
        return nullptr;
    _resources.erase(listed);
    ResourceBehaviour* object = unit->ResourceObject.Get();
    if (object)
        object->Object().SetParent(nullptr, true);
    if (object && useAnimation && destination) {
        const Ref<WorldInventoryVisualizer> self(this);
        const auto left = [unit, destination, self, callback] {
            if (callback)
                callback();
            if (!self)
                return;
            self->DispatchResourceRemoveAnimFinishedEvent(unit->ResourceObject.Get());
            self->OnResourceRemoveAnimFinishedInternal(*unit, destination);
        };
        // The empty start makes the unit leave from its present position.
        Fly(Ref<Transform>(&object->Object()), {}, destination, fixRotation, left);
    }
    if (object)
        object->OwnerVisualizer = {};
    // The entry is already erased, so the count sent is what remains.
    DispatchResourceRemovedEvent(object, float(ResourceCount()));
    // A unit with somewhere to go leaves its slot now, so the others close up at once. One that
    // fades stays visible in place, and the others wait until it is gone. Without a destination or
    // fade they keep their slots.
    if (destination) {
        RearrangeSlots();
    } else if (fade && object) {
        const Ref<WorldInventoryVisualizer> self(this);
        object->Fade(0.f, FadeSeconds, Ease::InBack, [self] {
            if (self)
                self->RearrangeSlots();
        });
    }
    return object;
}

bool WorldInventoryVisualizer::SendResourceTo(const ResourceConfig& resource, WorldInventoryVisualizer& view,
                                              bool useAnimation, bool fixRotation, bool addFirst, Callback callback) {
    // The destination is given although nothing flies yet: it makes a listing view close up
    // without a fade, and a hidden view produce a unit instead of null. The receiver's AddResource
    // then starts the flight, so the transfer counts there.
    ResourceBehaviour* object = RemoveResourceByConfig(resource, Ref<Transform>(&view.Object()), false, false, {});
    if (object)
        view.AddResource(*object, {}, useAnimation, fixRotation, addFirst, std::move(callback));
    return object != nullptr;
}

// Empties the list from the back. Each unit is popped before its event, so 3 units report counts
// of 2, 1 and 0.
void WorldInventoryVisualizer::ClearResources(bool useAnimation, bool hideOnly) {
    while (!_resources.empty()) {
        const std::shared_ptr<ResourceEntry> unit = _resources.back();
        _resources.pop_back();
        ClearOne(unit, useAnimation, hideOnly);
        DispatchResourceRemovedEvent(unit->ResourceObject.Get(), float(ResourceCount()));
    }
}

void WorldInventoryVisualizer::ClearOne(const std::shared_ptr<ResourceEntry>& unit, bool useAnimation, bool hideOnly) {
    ResourceBehaviour* object = unit->ResourceObject.Get();
    // A unit that another view has taken over is left alone, or it would be released while on show
    // there.
    if (!object || object->OwnerVisualizer.Get() != this)
        return;
    object->OwnerVisualizer = {};
    // Animation takes precedence over hideOnly: the unit shrinks and is released at the end if it
    // still exists. With hideOnly alone it is switched off but not released.
    if (useAnimation) {
        const Ref<ResourceBehaviour> held(*object);
        LocalMoveYTo(*object, 0.f, ClearSeconds).With(Ease::InBack);
        ScaleTo(*object, 0.f, ClearSeconds).With(Ease::InBack).OnComplete([held] {
            if (held)
                held->Release();
        });
    } else if (hideOnly) {
        object->Object().SetActive(false);
    } else {
        object->Release();
    }
}

void WorldInventoryVisualizer::ToggleHideResources(bool on) {
    // Units still in flight are listed too, so they are hidden or shown with the rest; the list
    // itself does not change.
    for (const std::shared_ptr<ResourceEntry>& unit : _resources)
        if (ResourceBehaviour* object = unit->ResourceObject.Get())
            object->Object().SetActive(!on);
}

std::shared_ptr<WorldInventoryVisualizer::ResourceEntry>
WorldInventoryVisualizer::GetResourceEntry(const ResourceBehaviour& object) const {
    // Compares objects by address, so a unit that has left the list gives null even if it is still
    // flying.
    const auto found =
        std::ranges::find_if(_resources, [&object](const auto& unit) { return unit->ResourceObject.Get() == &object; });
    return found == _resources.end() ? nullptr : *found;
}

} // namespace Drune::ResourceSystem
