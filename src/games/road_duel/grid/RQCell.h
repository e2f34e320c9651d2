#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/roads/IRQCellReactBehaviour.h"
#include "games/road_duel/towers/RQTowerType.h"

#include <map>
#include <memory>

namespace Engine {
class MeshRenderer;
}

namespace RQ {

class RQTowerBase;

/// One cell of the board: a tower slot or a road cell. It shows its theme and owns what an item landing on it does.
class RQCell : public Component {
public:
    /// Where items stand.
    Ref<Transform> ItemPoint;
    Ref<Transform> TowerParent;
    /// Shown while a dragged tower hovers over the slot.
    Ref<SceneObject> _glow;
    /// The cell's own look, hidden once a tower stands on it.
    Ref<SceneObject> _visual;
    /// Holds one spring look per theme, each with a child named "Spring" that bounces.
    Ref<SceneObject> _springVisuals;
    /// Two grass variants, laid out like a chequerboard; their parent holds them.
    Ref<SceneObject> _grass1;
    Ref<SceneObject> _grass2;
    /// Each theme's road arrow, which the start of a match lights.
    std::map<RQTheme, Ref<MeshRenderer>> _arrowsByTheme;

    SharedCellData Data;
    RQTheme Theme = RQTheme::None;
    std::unique_ptr<IRQCellReactBehaviour> ReactBehaviour;
    /// The road cell's spring, or none.
    Ref<Transform> _spring;

    static inline Event<RQTowerType, RQTeam> OnTowerPlaced;
    /// The longest a spring's scale grows while the punches of items landing close together overlap.
    static constexpr float MaxSpringScale = 3.85f;

    void LoadTheme();
    /// The road arrow of the cell's theme, or null.
    MeshRenderer* GetArrow() const;
    void Load(const SharedCellData& data, RQTheme theme);
    /// Gives a road cell its final type: a goal, or a road cell whose theme decides what landing items do.
    void SetReactionBehaviour(RQCellType type);
    /// Puts the tower on the slot for the team and starts it. It neither checks nor charges: callers do.
    void GetTower(RQTowerBase& tower, RQTeam team);
    void SetGlowActive(bool active);

protected:
    void OnLateFrame() override;

private:
    void ShowSpring();
    void TurnArrow() const;
};

} // namespace RQ
