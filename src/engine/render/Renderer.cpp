/*
 * Holds a renderer's colour and material and settles when the material is shared and when it is
 * copied.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Painter.h"

namespace Engine {

Renderer::Renderer(const Renderer& other) : Drawable(other), _color(other._color), _material(other._material) {
    // `_ownsMaterial` is still false in the new object, so `OwnMaterial` copies the material just
    // taken over instead of returning it.
    if (other._ownsMaterial)
        OwnMaterial();
}

void Renderer::SetMaterial(SharedMaterial material) {
    _material = std::move(material);
    _ownsMaterial = false;
}

Material& Renderer::OwnMaterial() {
    if (!std::exchange(_ownsMaterial, true))
        _material = _material ? std::make_shared<Material>(*_material) : Material::Make();
    return *_material;
}

const SharedMaterial& Renderer::EnsureMaterial() {
    if (!_material)
        OwnMaterial();
    return _material;
}

Brush Renderer::GetBrush() const {
    return {_color, _material.get()};
}

} // namespace Engine
