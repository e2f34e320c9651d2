/*
 * Draws a cell's record for the layout tool and turns its arrow. Refresh takes everything from the
 * shared record, and Rotate writes the new direction there before calling Refresh, so the display
 * and the saved data agree.
 */
#include "games/road_duel/grid/RQCellEditorLook.h"

#include "engine/render/MeshRenderer.h"
#include "engine/text/Label.h"

#include <array>

namespace RQ {
namespace {

constexpr std::array Cycle{RQDirection::Left, RQDirection::Up, RQDirection::Right, RQDirection::Down};

/// About the up axis: the arrow's model points down the screen unless turned.
float TurnOf(RQDirection direction) {
    switch (direction) {
    case RQDirection::Left: return 90.f;
    case RQDirection::Right: return 270.f;
    case RQDirection::Up: return 180.f;
    default: return 0.f;
    }
}

} // namespace

RQDirection RQCellEditorLook::Turned(RQDirection direction, bool clockwise) {
    const auto at = std::ranges::find(Cycle, direction);
    // A direction outside the cycle, such as None, counts as Left, so a clockwise step from it
    // gives Up.
    const int index = at == Cycle.end() ? 0 : int(at - Cycle.begin());
    // Stepping back is three steps forward: from Left, (0 + 3) % 4 gives Down, whereas 0 - 1 would
    // leave a negative index.
    const int step = clockwise ? 1 : int(Cycle.size()) - 1;
    return Cycle[size_t((index + step) % int(Cycle.size()))];
}

void RQCellEditorLook::Refresh() {
    const CellData& data = *_cell->Data;
    if (_visual)
        _visual->SetColor(data.Team == RQTeam::Player  ? PlayerColor
                          : data.Team == RQTeam::Enemy ? EnemyColor
                                                       : SlotColor);
    if (_indexText) {
        _indexText->Object().SetActive(data.ConveyorIndex != -1);
        _indexText->SetText(std::to_string(data.ConveyorIndex));
    }
    if (_arrow) {
        _arrow->Object().SetActive(data.IsRoad());
        _arrow->SetLocalRotation(glm::angleAxis(glm::radians(TurnOf(data.ConveyorDirection)), Up));
    }
}

void RQCellEditorLook::Rotate(bool clockwise) {
    if (!_cell->Data->IsRoad())
        return;
    _cell->Data->ConveyorDirection = Turned(_cell->Data->ConveyorDirection, clockwise);
    Refresh();
}

} // namespace RQ
