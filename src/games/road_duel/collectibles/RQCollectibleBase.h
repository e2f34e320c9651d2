#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "games/road_duel/collectibles/RQCollectibleConfig.h"

#include <memory>

namespace RQ {

class RQCell;
class RQCollectibleManager;

/// A power-up that falls slowly onto a cell and waits there until the player taps it.
class RQCollectibleBase : public Component, public PressHandler {
public:
    /// Where it rests above a cell of each kind: over a tower, on a road, on an empty slot.
    static constexpr float TowerCellHeight = 8.5f;
    static constexpr float RoadCellHeight = 3.5f;
    static constexpr float SlotHeight = 1.75f;

    void Init(const RQCell& cell, std::shared_ptr<const RQCollectibleConfig> config, RQCollectibleManager& manager);
    void OnPointerDown(const PointerEvent& event) override;
    virtual void Collect() = 0;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsCollected() const { return _isCollected; }
    /// Whether it has come to rest on its cell.
    bool HasLanded() const { return !_moveTween.IsPlaying(); }
    /// Where it comes to rest over a cell.
    static Vec3 RestingPoint(const RQCell& cell);

protected:
    void OnDestroy() override;
    /// Marks it taken; it shrinks away and is gone.
    void Dispose();

    std::shared_ptr<const RQCollectibleConfig> _config;
    Ref<RQCollectibleManager> _collectibleManager;

private:
    Tween _moveTween;
    Tween _shrinkTween;
    bool _isCollected = false;
    bool _interactable = true;
};

/// Gold for the player.
class RQCoinCollectible : public RQCollectibleBase {
public:
    void Collect() override;
};

/// Speeds up the player's road for a while.
class RQSpeedUpCollectible : public RQCollectibleBase {
public:
    void Collect() override;
};

/// Freezes the enemy's road for a while.
class RQFreezeCollectible : public RQCollectibleBase {
public:
    void Collect() override;
};

} // namespace RQ
