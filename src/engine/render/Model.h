#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

namespace Engine {

/// A model from a text file under `content/`, composed of parametric shapes in named parts, with named points.
/// Its name is its path without ".model.json", then variants as a sprite has them: "sample/models/tower@desert@level2".
/// Colours come from the variants' palettes, else from the file's own. An artist's ".gltf" or ".glb" of the same name
/// takes the place of the text file. See docs/models.md.
class Model {
public:
    struct Part {
        std::string Name;
        /// Earlier in the list, or none for the model's root.
        int Parent = -1;
        Vec3 Position{0.f};
        Quat Rotation{1.f, 0.f, 0.f, 0.f};
        /// Null for a part that only carries others.
        SharedMesh Shape;
        /// Of the part and those it carries.
        Vec3 Scale{1.f};
    };

    struct Point {
        std::string Name;
        int Part = -1;
        Vec3 Position{0.f};
        Quat Rotation{1.f, 0.f, 0.f, 0.f};
    };

    /// Loaded once per name. Throws `RecordError`, naming the file and the place, for a missing or broken model.
    static const Model& Find(std::string_view name);
    /// Builds the model as a child of the parent: an object for each part, carrying its mesh, and one for each point.
    static SceneObject& Instantiate(std::string_view name, SceneObject& parent, Vec3 localPosition = Vec3(0.f));
    /// Every model in and below a content folder ("" for all), in every combination of its variants.
    static std::vector<std::string> List(std::string_view folder = "");
    /// Loads them all, logging an error for each that is broken or empty. Returns how many it looked at.
    static int CheckAll();

    std::string Name;
    std::vector<Part> Parts;
    std::vector<Point> Points;

private:
    explicit Model(std::string_view name);
};

} // namespace Engine
