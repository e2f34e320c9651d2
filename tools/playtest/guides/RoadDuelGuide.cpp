#include "playtest/guides/RoadDuelGuide.h"

#include "engine/render/Camera.h"
#include "games/road_duel/RoadDuelGame.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"
#include "playtest/Stage.h"

namespace Playtest {
namespace {

std::vector<RQ::RQCell*> FreeSlots(const RQ::RQGrid& grid) {
    std::vector<RQ::RQCell*> slots;
    for (const Ref<RQ::RQCell>& cell : grid.Cells)
        if (cell && cell->Data->Type == RQ::RQCellType::None && cell->TowerParent &&
            cell->TowerParent->ChildCount() == 0)
            slots.push_back(cell.Get());
    return slots;
}

/// Chance alone seldom drags a card all the way onto a free slot: buy a tower that the player can pay for.
bool PlaceATower(Stage& stage) {
    const RQ::RQGameManager* match = RQ::RQGameManager::Instance.Get();
    const Camera* camera = Camera::Main();
    if (!match || match->HasEnded() || !match->CurrentGrid || !match->TowerPlacementManager || !camera ||
        match->TowerPlacementManager->IsPlacingTower())
        return false;
    std::vector<RQ::RQTowerPlacementButton*> cards;
    for (const Ref<RQ::RQTowerPlacementButton>& card : match->TowerPlacementButtons)
        if (card && card->CanAfford() && card->Object().IsActive())
            cards.push_back(card.Get());
    const std::vector<RQ::RQCell*> slots = FreeSlots(*match->CurrentGrid);
    if (cards.empty() || slots.empty())
        return false;
    RQ::RQTowerPlacementButton& card = *cards[stage.Chance.Range(0, int(cards.size()))];
    // The dragged tower floats beside the finger, so the finger goes where the tower over the slot leaves it.
    const Vec3 slot = slots[stage.Chance.Range(0, int(slots.size()))]->Object().Position();
    const Vec2 offset = match->TowerPlacementManager->_mouseOffset;
    const Vec3 finger{slot.x - offset.x, RQ::RQTowerPlacementManager::DragHeight, slot.z - offset.y};
    stage.Pointer.Drag(Target::Of(card.Object()), Target{.Point = Vec2(camera->WorldToScreen(finger))});
    return true;
}

} // namespace

Guide RoadDuelGuide() {
    return {.Game = RQ::Game(), .ScenePrefixes = {"__RQ/"}, .SensibleMoves = PlaceATower};
}

} // namespace Playtest
