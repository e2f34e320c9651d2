#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/towers/RQTowerType.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace RQ {

class RQGoldManager;
class RQTowerPlacementManager;

/// A tower's button in the bar at the bottom: it shows the price, greys out while the player cannot pay, and a press
/// on it picks up a tower to drag onto the board.
class RQTowerPlacementButton : public Component, public PressHandler {
public:
    Ref<RQTowerPlacementManager> TowerPlacementManager;
    Ref<RQGoldManager> GoldManager;
    Ref<Label> _costText;
    Ref<Image> _background;
    Ref<Image> _towerIcon;
    Ref<Image> _goldIcon;
    Ref<Label> _towerName;
    RQTowerType TowerType = RQTowerType::None;

    /// After the gold manager.
    void Init();
    void RefreshInteractability(RQTeam team);
    /// The tutorial's switch, on top of whether the player can pay.
    void SetInteractable(bool interactable);

    bool IsInteractable() const { return _interactable; }
    bool CanAfford() const { return _canAfford; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    void Tint(Color color) const;

    bool _interactable = true;
    /// One drag at a time, over all the buttons.
    static inline bool _isTouching = false;
    bool _canAfford = false;
};

} // namespace RQ
