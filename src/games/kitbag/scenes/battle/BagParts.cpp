/*
 * Small helpers for the bag's builders, which name its drawings, add pictures as child objects and
 * give pieces of several cells their colliders.
 */
#include "games/kitbag/scenes/battle/BagParts.h"

#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

Sprite BagSprite(const std::string& name) {
    return "kitbag/art/bag/" + name;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, Sprite sprite, int order, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<SpriteRenderer>(sprite, order);
}

// Offsets count in cells from the pivot cell and must leave that cell out, since it gets its box
// anyway. An empty list gives one box, and an offset of (1, 0) adds a second one CellSize to the
// right. All boxes sit on the root, so its one layer holds for them all.
std::vector<Ref<Collider>> AddCellColliders(SceneObject& root, int layer, const std::vector<Vec2i>& offsets) {
    const Vec3 size(QXGrid::CellSize, QXGrid::CellSize, ColliderDepth);
    root.SetLayer(layer);
    std::vector<Ref<Collider>> colliders{root.Add<BoxCollider>(size)};
    for (const Vec2i offset : offsets)
        colliders.push_back(root.Add<BoxCollider>(size, Vec3(Vec2(offset) * QXGrid::CellSize, 0.f)));
    return colliders;
}

} // namespace Kitbag
