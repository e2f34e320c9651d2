/*
 * Waits on the goal cell until an item's hop ends, then releases the item and reports its team,
 * provided that the same run is still under way and unclaimed.
 */
#include "games/road_duel/roads/RQGoalReaction.h"

#include "engine/scene/Routine.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/roads/RQConveyorItem.h"

namespace RQ {
namespace {

Routine CollectOnArrival(Ref<RQConveyorItem> item, int id, float arriveTime) {
    co_await Seconds(arriveTime);
    if (!item || item->IsReleased() || item->ID() != id || item->IsHit())
        co_return;
    // Read first, because Release gives the item back to the pool.
    const RQTeam team = item->Team();
    item->Release();
    RQGoalReaction::OnGoalReached.Raise(team);
}

} // namespace

void RQGoalReaction::ReactToItem(RQConveyorItem& item, float arriveTime) {
    if (Cell)
        Cell->StartRoutine(CollectOnArrival(Ref(item), item.ID(), arriveTime));
}

} // namespace RQ
