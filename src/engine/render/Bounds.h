#pragma once

#include "engine/scene/Clone.h"

namespace Engine {

/// An upright box.
struct Bounds {
    Vec3 Min{0.f};
    Vec3 Max{0.f};

    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    void Encapsulate(Vec3 point) { Min = glm::min(Min, point), Max = glm::max(Max, point); }
};

/// The room that an object's mesh takes up, in the object's own space.
class MeshBounds : public Cloneable<MeshBounds> {
public:
    explicit MeshBounds(Bounds box = {Vec3(-0.5f), Vec3(0.5f)}) : Box(box) {}

    Bounds Box;
};

} // namespace Engine
