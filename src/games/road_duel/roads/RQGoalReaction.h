#pragma once

#include "engine/core/Event.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/roads/IRQCellReactBehaviour.h"

namespace RQ {

/// The first goal cell of a road: an item that lands here is taken away and its hero collects it.
class RQGoalReaction : public IRQCellReactBehaviour {
public:
    /// With the team of every item that completes its road.
    static inline Event<RQTeam> OnGoalReached;

    /// An item that was released, reused, or claimed by a tower meanwhile is the tower's, not the goal's.
    void ReactToItem(RQConveyorItem& item, float arriveTime) override;
    /// The goal's wait checks the item itself.
    void Dispose() override {}
};

} // namespace RQ
