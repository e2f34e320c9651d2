#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

struct Brush;

/// A look with a colour and a material.
class Renderer : public Drawable {
public:
    Renderer() = default;
    /// A shared material stays shared; an own one is copied.
    Renderer(const Renderer& other);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// The material in use, which others may share; null for the plain look.
    const SharedMaterial& GetMaterial() const { return _material; }
    void SetMaterial(SharedMaterial material);
    /// This renderer's own instance, copied from the shared material on first use.
    Material& OwnMaterial();
    /// The material in use, shared or not; a renderer with the plain look is given one of its own.
    const SharedMaterial& EnsureMaterial();

protected:
    Brush GetBrush() const;

private:
    Color _color;
    SharedMaterial _material;
    bool _ownsMaterial = false;
};

} // namespace Engine
