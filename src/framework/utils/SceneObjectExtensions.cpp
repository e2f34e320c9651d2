/*
 * Walks object trees recursively to set layers or collect descendants, and copies one transform's
 * placement to another.
 */
#include "framework/utils/SceneObjectExtensions.h"

namespace Drune::SceneObjectExtensions {

namespace {

void CollectChildren(const Transform& parent, int depth, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        found.push_back(child);
        // Depth 1 collects the children, then theirs at depth 0, and stops. A negative depth is
        // passed on unchanged, so it never reaches 0 and the walk ends only at the leaves.
        if (depth != 0)
            CollectChildren(*child, depth > 0 ? depth - 1 : depth, found);
    }
}

} // namespace

void SetInternalLayer(Transform& transform, int layer) {
    transform.Object().SetLayer(layer);
    for (SceneObject* child : transform.Children())
        SetInternalLayer(*child, layer);
}

std::vector<SceneObject*> GetChildrenRecursively(const Transform& transform, int depth) {
    std::vector<SceneObject*> found;
    CollectChildren(transform, depth, found);
    return found;
}

// Only the scale is local, so the sizes in the world differ if the parents' scales do.
void CopyFrom(Transform& target, const Transform& source) {
    target.SetPosition(source.Position());
    target.SetRotation(source.Rotation());
    target.SetLocalScale(source.LocalScale());
}

} // namespace Drune::SceneObjectExtensions
