#pragma once

#include "engine/scene/Component.h"
#include "games/road_duel/grid/RQCell.h"

namespace Engine {
class Label;
class MeshRenderer;
} // namespace Engine

namespace RQ {

/// How the layout tool shows a cell: white for a slot, red for the player's road and blue for the enemy's, with the
/// road's index and an arrow for the way its items hop on.
class RQCellEditorLook : public Component {
public:
    Ref<RQCell> _cell;
    Ref<MeshRenderer> _visual;
    Ref<Label> _indexText;
    /// Points left unturned.
    Ref<Transform> _arrow;

    static constexpr Color SlotColor = Colors::White;
    static constexpr Color PlayerColor{1.f, 0.f, 0.f, 1.f};
    static constexpr Color EnemyColor{0.f, 0.f, 1.f, 1.f};

    /// Shows the cell's record as it stands.
    void Refresh();
    /// Steps a road cell's direction through left, up, right and down, forward when clockwise.
    void Rotate(bool clockwise);
    /// The next direction of that cycle.
    static RQDirection Turned(RQDirection direction, bool clockwise);
};

} // namespace RQ
