#pragma once

#include "engine/core/Ref.h"

namespace RQ {

class RQCell;
class RQConveyorItem;

/// What a road cell does when an item is about to land on it.
class IRQCellReactBehaviour {
public:
    virtual ~IRQCellReactBehaviour() = default;

    Engine::Ref<RQCell> Cell;

    /// The item lands on the cell after `arriveTime` seconds.
    virtual void ReactToItem(RQConveyorItem& item, float arriveTime) = 0;
    /// The item heading here left the road early.
    virtual void Dispose() = 0;
};

/// A Magical road cell: its items pass through portals and nothing on the cell moves.
class RQDoNothingReaction : public IRQCellReactBehaviour {
public:
    void ReactToItem(RQConveyorItem&, float) override {}
    void Dispose() override {}
};

} // namespace RQ
