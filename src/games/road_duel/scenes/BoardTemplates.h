#pragma once

#include "engine/scene/SceneObject.h"

namespace RQ {

class RQCell;
class RQConveyorItem;

/// A cell with a look for every theme: grass for a slot, a road tile with its spring or portal for a road cell.
RQCell& BuildCell(Engine::SceneObject& parent);
/// A road item with a look for every theme and a trigger for the towers' ranges.
RQConveyorItem& BuildConveyorItem(Engine::SceneObject& parent);

} // namespace RQ
