/*
 * Keeps a tower button's price, tint and affordability in step with the player's gold, and turns a
 * press into a drag. The tutorial's switch and affordability are held apart; both must be true for
 * the button to be white and take a press. The drag itself, its end and the payment belong to the
 * placement manager.
 */
#include "games/road_duel/towers/RQTowerPlacementButton.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"

namespace RQ {
namespace {

/// The engine's grey, for a button that cannot be used.
constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.f};

} // namespace

void RQTowerPlacementButton::Init() {
    // The flag is static and outlives the buttons, so a press whose release never came would block
    // the next match without this reset.
    _isTouching = false;
    RefreshInteractability(RQTeam::Player);
    if (_towerIcon && TowerPlacementManager)
        _towerIcon->SetSprite(TowerPlacementManager->GetTowerIcon(RQGameManager::Instance->PlayerTheme(), TowerType));
    // A repeated Init must not leave two subscriptions.
    RQGoldManager::OnGoldChanged.Unsubscribe(this);
    RQGoldManager::OnGoldChanged.Subscribe(this, &RQTowerPlacementButton::RefreshInteractability);
}

void RQTowerPlacementButton::RefreshInteractability(RQTeam team) {
    if (team != RQTeam::Player || !GoldManager)
        return;
    const int cost = GoldManager->GetTowerCost(TowerType, RQTeam::Player);
    // Gold equal to the cost is enough: 10 buys a tower of 10.
    _canAfford = RQGoldManager::PlayerGold >= cost;
    if (_costText)
        _costText->SetText(std::to_string(cost));
    Tint(_interactable && _canAfford ? Colors::White : Grey);
}

void RQTowerPlacementButton::Tint(Color color) const {
    for (Image* image : {_background.Get(), _towerIcon.Get(), _goldIcon.Get()})
        if (image)
            image->SetColor(color);
    for (Label* label : {_costText.Get(), _towerName.Get()})
        if (label)
            label->SetColor(color);
}

void RQTowerPlacementButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Recomputes the price and tint at once rather than at the next change of gold.
    RefreshInteractability(RQTeam::Player);
}

void RQTowerPlacementButton::OnPointerDown(const PointerEvent& event) {
    if (!_interactable || _isTouching || !_canAfford || event.Button != Input::PointerButton::Left ||
        !TowerPlacementManager || TowerPlacementManager->IsPlacingTower())
        return;
    TowerPlacementManager->StartPlacingTower(TowerType);
    _isTouching = true;
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

void RQTowerPlacementButton::OnPointerUp(const PointerEvent&) {
    _isTouching = false;
}

void RQTowerPlacementButton::OnDestroy() {
    RQGoldManager::OnGoldChanged.Unsubscribe(this);
}

} // namespace RQ
