#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clone.h"

namespace Engine {

/// Shows a lit mesh in the world, placed by its object. Its own material has an emission colour, so that it can flash.
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
public:
    SharedMesh Shape;

    explicit MeshRenderer(SharedMesh shape = {}, Color color = Colors::White);

    void Paint(Painter& painter) override;
};

} // namespace Engine
