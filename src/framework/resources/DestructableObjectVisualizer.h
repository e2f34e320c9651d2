#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "framework/resources/WorldInventoryHiddenVisualizer.h"

namespace Drune::ResourceSystem {

/// A breakable thing whose pre-placed parts, one a unit, show how much its inventories hold: parts grow back as
/// units come in, and shrink away one after another, with a shake, as units are taken out.
class DestructableObjectVisualizer : public WorldInventoryHiddenVisualizer {
public:
    enum class VisualAnimationType { None = 0, Add = 1, Remove = 2 };

    /// The last part shown or growing.
    int slotCursor = -1;
    Ref<Transform> shakeRoot;
    float _shakeStrength = 20.f;
    int _shakeVibration = 10;
    float _shakeDuration = 0.5f;
    float _shrinkDurationOfParts = 0.1f;
    float _shrinkDelayBetweenParts = 0.1f;
    float _growDurationOfParts = 0.5f;
    float _growDelayBetweenParts = 0.3f;
    Ease _growEase = Ease::OutElastic;
    std::string _playerResourceInventoryTag = "PlayerResourceInventory";
    /// An effect that ends by itself, played where units are taken out.
    Template<> _particleFXTemplate;
    Vec3 _particleOffset{0.f};

    bool IsShaking() const { return shake.IsAlive(); }

    void OnInventoryChange(InventoryModule* source, InventoryModule* destination, const ResourceConfig& resource,
                           int amount) override;
    /// Shows one part a unit held, whatever the entries.
    void Reorder(const std::vector<InventoryEntry>&) override { HandleSlotVisibility(VisualAnimationType::None); }
    void HandleSlotVisibility(VisualAnimationType type);

private:
    int Total() const;
    SceneObject* Part(int index) const;
    void DefaultVisibility();
    void AddVisibility();
    void RemoveVisibility();
    void Shake();

    Tween shake;
};

ENUM_NAMES(DestructableObjectVisualizer::VisualAnimationType, None, Add, Remove)

} // namespace Drune::ResourceSystem
