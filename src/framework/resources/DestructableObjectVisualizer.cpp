/*
 * Keeps a row of parts in step with the units in the bound inventories, part i standing for unit
 * i. A change takes the remove or the add path, which compares the new total with slotCursor,
 * animates only the parts in between and then moves slotCursor. A reorder sets every part
 * outright, without animation.
 */
#include "framework/resources/DestructableObjectVisualizer.h"

#include "engine/tween/Tweens.h"

namespace Drune::ResourceSystem {

int DestructableObjectVisualizer::Total() const {
    int total = 0;
    for (InventoryModule* inventory : BoundInventories())
        total += inventory->OccupiedCapacity();
    return total;
}

// Null for an index outside the slots or an empty slot, so the callers may count past the last
// part when there are more units than parts.
SceneObject* DestructableObjectVisualizer::Part(int index) const {
    if (index < 0 || index >= int(_resourceSlots.size()) || !_resourceSlots[std::size_t(index)])
        return nullptr;
    return &_resourceSlots[std::size_t(index)]->Object();
}

void DestructableObjectVisualizer::OnInventoryChange(InventoryModule* source, InventoryModule* destination,
                                                     const ResourceConfig& resource, int amount) {
    WorldInventoryHiddenVisualizer::OnInventoryChange(source, destination, resource, amount);
    // The steps come from slotCursor and not from the amount, so a transfer reported by both of
    // its inventories does not move the parts twice.
    if (IsOwnInventory(source)) {
        HandleSlotVisibility(VisualAnimationType::Remove);
        if (_particleFXTemplate)
            _particleFXTemplate.Instantiate(
                {.position = Object().Position() + _particleOffset, .rotation = NoRotation});
    }
    if (IsOwnInventory(destination))
        HandleSlotVisibility(VisualAnimationType::Add);
}

void DestructableObjectVisualizer::HandleSlotVisibility(VisualAnimationType type) {
    switch (type) {
    case VisualAnimationType::None: DefaultVisibility(); break;
    case VisualAnimationType::Add: AddVisibility(); break;
    case VisualAnimationType::Remove: RemoveVisibility(); break;
    }
}

void DestructableObjectVisualizer::DefaultVisibility() {
    // With 3 units the cursor is 2 and parts 0 to 2 show; with none it is -1 and every part is
    // hidden.
    slotCursor = Total() - 1;
    for (int i = 0; i < int(_resourceSlots.size()); ++i)
        if (SceneObject* part = Part(i)) {
            KillTweens(*part);
            part->SetActive(i <= slotCursor);
            // A hidden part waits at no size, so that it grows in when it comes back.
            part->SetLocalScale(i <= slotCursor ? 1.f : 0.f);
        }
}

void DestructableObjectVisualizer::AddVisibility() {
    const int last = Total() - 1;
    // With the cursor at 1 and 5 units held, parts 2, 3 and 4 grow after 0, 1 and 2 delays.
    for (int b = 0; slotCursor + 1 + b <= last; ++b)
        if (SceneObject* part = Part(slotCursor + 1 + b)) {
            // Ends a shrink still under way, whose completion would switch the part off again.
            KillTweens(*part);
            part->SetActive(true);
            ScaleTo(*part, Vec3(1.f), _growDurationOfParts).Delay(_growDelayBetweenParts * float(b)).With(_growEase);
        }
    slotCursor = last;
}

void DestructableObjectVisualizer::RemoveVisibility() {
    // Removals in quick succession share the running shake instead of restarting it.
    if (!shake.IsAlive())
        Shake();
    const int cursor = Total() - 1;
    // Shrinks from the top down: going from 5 units to 2, the cursor falls from 4 to 1 and parts
    // 4, 3 and 2 go in that order.
    for (int i = 0; i < slotCursor - cursor; ++i)
        if (SceneObject* part = Part(slotCursor - i)) {
            KillTweens(*part);
            const Ref<SceneObject> held(part);
            ScaleTo(*part, 0.f, _shrinkDurationOfParts).Delay(_shrinkDelayBetweenParts * float(i)).OnComplete([held] {
                if (held)
                    held->SetActive(false);
            });
        }
    slotCursor = cursor;
}

void DestructableObjectVisualizer::Shake() {
    if (!shakeRoot)
        return;
    KillTweens(shakeRoot);
    shake = ShakeRotation(shakeRoot, Vec3(_shakeStrength), _shakeDuration, _shakeVibration, 90.f);
}

} // namespace Drune::ResourceSystem
