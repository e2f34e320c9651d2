/*
 * Empties a transform of its children, and measures the meshes below it in its own space.
 */
#include "framework/utils/TransformExtensions.h"

namespace Drune::TransformExtensions {

void DestroyAllChildren(Transform& transform) {
    // Walks a copy, since taking a child off its parent changes the list of children.
    for (SceneObject* child : std::vector(transform.Children())) {
        Destroy(child);
        child->SetParent(nullptr);
    }
}

Bounds GetLocalBoundsForObject(const Transform& transform) {
    Bounds bounds;
    for (const MeshBounds* mesh : transform.Object().GetAllInChildren<MeshBounds>(Search::IncludeInactive))
        for (const Vec3 corner : {mesh->Box.Min, mesh->Box.Max})
            bounds.Encapsulate(transform.InverseTransformPoint(mesh->Object().TransformPoint(corner)));
    return bounds;
}

} // namespace Drune::TransformExtensions
