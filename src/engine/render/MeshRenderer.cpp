/*
 * Paints a shared mesh at its object's place, with a lit material that must be set before
 * OwnMaterial makes it the renderer's own.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"

namespace Engine {

MeshRenderer::MeshRenderer(SharedMesh shape, Color color) : Shape(std::move(shape)) {
    SetColor(color);
    SetMaterial(Material::MakeLit());
    OwnMaterial();
}

void MeshRenderer::Paint(Painter& painter) {
    if (!Shape)
        return;
    painter.SetTransform(Object().WorldMatrix());
    painter.DrawMesh(*Shape, GetBrush());
}

} // namespace Engine
