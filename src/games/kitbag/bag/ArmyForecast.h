#pragma once

#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

/// Summed over every pair of a weapon and a hero that it touches.
struct ArmyTotals {
    int Power = 0;
    int Health = 0;
};

/// The army that the bag would send: as it stands, or once a dragged piece has been dropped.
class ArmyForecast {
public:
    explicit ArmyForecast(const QXGrid& grid) : _grid(grid) {}
    /// `pivot` is null when the piece is beside the grid.
    ArmyForecast(const QXGrid& grid, IPlaceable& dragged, QXCell* pivot);

    bool IsMerge() const { return bool(_mergeTarget); }
    ArmyTotals Totals() const;

private:
    void AddPairs(ArmyTotals& totals, const IPlaceable& weapon, const CellList& heroCells) const;
    bool IsDisplaced(const IPlaceable& placeable) const;
    int LevelOf(const IPlaceable& placeable) const;

    const QXGrid& _grid;
    Ref<IPlaceable> _dragged;
    Ref<IPlaceable> _mergeTarget;
    /// Set when the dragged piece would be laid down.
    Ref<QXCell> _landingPivot;
    CellList _newHeroCells;
    std::vector<Ref<IPlaceable>> _displaced;
};

} // namespace Kitbag
