#pragma once

#include "engine/render/Model.h"

namespace Engine {

/// Reads an artist's model in the glTF 2.0 format (".gltf" with its buffers, or ".glb") into the parts of a model:
/// one part for each node, with its mesh of triangles in the colours of its materials. The file's right-handed space
/// is mirrored into ours, with z away. Throws `RecordError` naming the file for one that cannot be read.
void ReadGltf(const std::string& contentPath, Model& model);

} // namespace Engine
