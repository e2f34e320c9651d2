#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

inline constexpr int PlaceableLayer = 8;
inline constexpr int CellLayer = 9;
inline constexpr int BottomBoardLayer = 10;

/// The lowest of the few sorting orders that the bag and the board take.
inline constexpr int BagOrder = -900;
/// Pieces share one order and are sorted by depth, so that a lifted one covers the others. They pass over the units.
inline constexpr int PieceOrder = 5;
inline constexpr float ColliderDepth = 0.2f;

/// A drawing of "kitbag/art/bag/".
Sprite BagSprite(const std::string& name);
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Sprite sprite, int order, Vec3 position = Vec3(0.f));
/// One box on the pivot cell, and one on each further cell.
std::vector<Ref<Collider>> AddCellColliders(SceneObject& root, int layer, const std::vector<Vec2i>& offsets);

} // namespace Kitbag
