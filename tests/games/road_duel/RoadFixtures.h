#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/roads/RQConveyorItem.h"

namespace RQ {

constexpr float ItemHeight = 0.5f;

/// A cell with an item point and one spring look per jumping theme. Named apart from the scene's cell, which the
/// tests that load the scene link in.
inline RQCell& BuildTestCell(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Cell");
    RQCell& cell = object.Add<RQCell>();
    cell.ItemPoint = Ref<Transform>(&object.AddChild("ItemPoint", {0.f, ItemHeight, 0.f}));
    SceneObject& springs = object.AddChild("Springs");
    cell._springVisuals = Ref(springs);
    for (RQTheme theme : {RQTheme::Medieval, RQTheme::Orc}) {
        SceneObject& look = springs.AddChild(std::string(NameOf(theme)));
        look.Add<RQThemeSelector>().Theme = theme;
        look.AddChild("Spring");
    }
    return cell;
}

inline RQConveyorItem& BuildItem(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Item");
    RQConveyorItem& item = object.Add<RQConveyorItem>();
    SphereCollider& trigger = object.Add<SphereCollider>(0.4f);
    trigger.IsTrigger = true;
    item._trigger = Ref<ColliderBase>(&trigger);
    return item;
}

inline CellData Road(int x, int z, RQTeam team, int index) {
    return {x, z, RQCellType::Conveyor, RQDirection::Up, team, index};
}

} // namespace RQ
