/*
 * Tilts a carried stack by shifting each landed unit along its local z, further for higher layers
 * and a faster carrier. UpdateStack leans first and measures speed afterwards, so each frame leans
 * by the speed known from the frame before. Offset and speed close only a share of their gap per
 * update, which makes the stack sway rather than snap.
 */
#include "framework/resources/WorldInventoryGridVisualizer.h"

#include "engine/render/MeshRenderer.h"

namespace Drune::ResourceSystem {
namespace {

/// Shares of the way to the target covered each frame.
constexpr float LeanFollow = 0.075f;
constexpr float SpeedFollow = 0.1f;

} // namespace

void WorldInventoryGridVisualizer::OnStart() {
    // Taken before the first update, or the distance from the origin would count as speed.
    _previousPosition = StackParent().Position();
    GridStackVisualizer::OnStart();
}

void WorldInventoryGridVisualizer::UpdateStack() {
    if (_hasLeaningFeature) {
        CalculateOffset();
        Lean();
        FollowCarrierSpeed();
    }
    UpdateFloors();
}

void WorldInventoryGridVisualizer::Lean() {
    const int cells = CellsPerLayer();
    const int layers = FullFloorCount();
    const StackingConfig& stacking = Stacking();
    for (int i = 0; i < ResourceCount(); ++i) {
        const ResourceEntry& unit = *_resources[std::size_t(i)];
        ResourceBehaviour* object = unit.ResourceObject.Get();
        if (!unit.IsPlaced || !object)
            continue;
        // Below one full layer, or without cells, the stack stands upright.
        const float height = layers > 0 ? float(i / cells) / float(layers) : 0.f;
        // With 4 cells a layer and 2 full layers, unit 5 is on layer 1, so the curve is read at
        // 0.5. _leanSpeed follows speeds capped at MaxLeanSpeed, which keeps the last factor from
        // passing 1.
        const float target =
            -stacking.StackLeanCurve.Evaluate(height) * stacking.MaxLean * (_leanSpeed / stacking.MaxLeanSpeed);
        Vec3 local = object->Object().LocalPosition();
        local.z += (target - local.z) * LeanFollow;
        object->Object().SetLocalPosition(local);
    }
}

void WorldInventoryGridVisualizer::FollowCarrierSpeed() {
    const Vec3 position = StackParent().Position();
    // A frame that took no time tells no speed.
    if (Time::Delta() <= 0.f)
        return;
    const float speed = glm::length(position - _previousPosition) / Time::Delta();
    _leanSpeed += (std::min(speed, Stacking().MaxLeanSpeed) - _leanSpeed) * SpeedFollow;
    _previousPosition = position;
}

void WorldInventoryGridVisualizer::OnResourceAddAnimFinishedInternal(ResourceEntry& unit, Ref<Transform> slot) {
    GridStackVisualizer::OnResourceAddAnimFinishedInternal(unit, slot);
    if (!_removeStroke || !unit.ResourceObject)
        return;
    std::vector<MeshRenderer*> looks = unit.ResourceObject->Object().GetAllInChildren<MeshRenderer>();
    for (std::size_t i = 1; i < looks.size(); ++i)
        DestroyComponent(Ref<Component>(looks[i]));
}

// Either way the listed units end up under StackParent() again, those in flight included. Without
// forceSwap, an empty newParent leaves the current parent where it is.
void WorldInventoryGridVisualizer::MoveStackParent(Ref<Transform> newParent, bool forceSwap) {
    if (forceSwap || !_stackParent)
        _stackParent = newParent;
    else if (newParent)
        _stackParent->SetParent(newParent, true);
    for (const std::shared_ptr<ResourceEntry>& unit : _resources)
        if (ResourceBehaviour* object = unit->ResourceObject.Get())
            object->Object().SetParent(Ref<Transform>(&StackParent()), false);
}

} // namespace Drune::ResourceSystem
