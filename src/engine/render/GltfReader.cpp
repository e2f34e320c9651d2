/*
 * Turns a glTF file into a flat list of model parts. `ReadGltf` parses it with tinygltf, then
 * walks the nodes of one scene depth first through `AddNode`, which appends a node's part before
 * those of its children, so that a parent's index is lower than its child's. For each node
 * `MeshOf` gathers triangles, copying positions, normals, colours and indices out of the raw
 * buffers. Positions, normals and turns pass through `Mirrored`, while scales stay as they are. A
 * failed parse or a file without a scene ends in `Fail`; triangles that point outside their
 * vertices are left out.
 */
#include "engine/render/GltfReader.h"

#include "engine/assets/Content.h"
#include "engine/core/Record.h"

#include <fmt/format.h>

#include <cstring>
#include <filesystem>
#include <tiny_gltf.h>

namespace Engine {
namespace {

constexpr float Byte = 255.f;

[[noreturn]] void Fail(const std::string& path, const std::string& problem) {
    throw RecordError(fmt::format("content/{}: {}", path, problem));
}

/// glTF looks along -z with y up; ours along +z. Mirroring z keeps up and right.
/// A buffer's path as the content folder knows it, or none for one that would leave the content folder.
std::optional<std::string> ContentPathOf(const std::string& path) {
    // Normalising comes first, so that a climb in the middle of a path shows at its front:
    // `models/../../a.bin` becomes `../a.bin` and is refused, while `models/../a.bin` becomes
    // `a.bin` and passes.
    const std::filesystem::path normal = std::filesystem::path(path).lexically_normal();
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..")
        return std::nullopt;
    return normal.generic_string();
}

/// The files that a model names are looked for beside it, in the content folder, and nowhere else.
tinygltf::FsCallbacks ContentFiles() {
    return {
        .FileExists = [](const std::string& path,
                         void*) { return ContentPathOf(path).has_value() && Content::Exists(*ContentPathOf(path)); },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void*) {
                const std::optional<std::string> inside = ContentPathOf(path);
                // The loader expects false and a message rather than an exception. A load that
                // fails for this reason then ends in `Fail`, which names the model.
                try {
                    if (!inside)
                        throw RecordError(path + " lies outside the content folder");
                    const std::string text = Content::ReadText(*inside);
                    bytes->assign(text.begin(), text.end());
                    return true;
                } catch (const RecordError& problem) {
                    *error += problem.what();
                    return false;
                }
            },
        .WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                             void*) { return false; },
        .user_data = nullptr};
}

Vec3 Mirrored(Vec3 point) {
    return {point.x, point.y, -point.z};
}

// A mirror in z reverses turns about x and y and keeps those about z. The quarter turn about y
// that took +z to +x must now take -z to +x, which is a quarter turn the other way.
Quat Mirrored(Quat turn) {
    return {turn.w, -turn.x, -turn.y, turn.z};
}

/// A node placed by a matrix of turn and scale, with no shear, column by column.
void SplitMatrix(const std::vector<double>& matrix, Model::Part& part) {
    glm::mat3 turn;
    // The length of a column is the scale of that axis: (0, 2, 0) splits into 2 and (0, 1, 0). A
    // column of zeros stays zero instead of being divided by its length.
    for (int column = 0; column < 3; ++column) {
        const Vec3 axis(matrix[std::size_t(column * 4)], matrix[std::size_t(column * 4 + 1)],
                        matrix[std::size_t(column * 4 + 2)]);
        part.Scale[column] = glm::length(axis);
        turn[column] = part.Scale[column] > 0.f ? axis / part.Scale[column] : Vec3(0.f);
    }
    // A quaternion cannot hold a reflection, so it moves into the scale. Negating both the x scale
    // and the x column leaves their product as it was.
    if (glm::determinant(turn) < 0.f)
        part.Scale.x = -part.Scale.x, turn[0] = -turn[0];
    part.Position = Mirrored(Vec3(matrix[12], matrix[13], matrix[14]));
    part.Rotation = Mirrored(glm::normalize(glm::quat_cast(turn)));
}

/// Reads an accessor of floats as vectors of `Size` components, whatever its stride.
template <int Size>
std::vector<glm::vec<Size, float>> Floats(const tinygltf::Model& file, int index) {
    // Stays empty for a missing accessor, one that is not of floats or one without a buffer view,
    // and ends early where the data does. Callers therefore check an index against the size.
    std::vector<glm::vec<Size, float>> values;
    if (index < 0)
        return values;
    const tinygltf::Accessor& accessor = file.accessors.at(std::size_t(index));
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.bufferView < 0)
        return values;
    const tinygltf::BufferView& view = file.bufferViews.at(std::size_t(accessor.bufferView));
    const std::vector<unsigned char>& data = file.buffers.at(std::size_t(view.buffer)).data;
    // Zero means tightly packed: 12 bytes for three floats. With a stride of 32, element 2 begins
    // 64 bytes after `start`.
    const std::size_t stride = view.byteStride ? view.byteStride : Size * sizeof(float);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    for (std::size_t i = 0; i < accessor.count; ++i) {
        if (start + i * stride + Size * sizeof(float) > data.size())
            break;
        glm::vec<Size, float> value;
        std::memcpy(&value, data.data() + start + i * stride, Size * sizeof(float));
        values.push_back(value);
    }
    return values;
}

// Without an accessor the vertices are used in their own order, three to a triangle.
std::vector<std::uint32_t> Indices(const tinygltf::Model& file, int index, std::size_t vertexCount) {
    std::vector<std::uint32_t> indices;
    if (index < 0) {
        for (std::uint32_t i = 0; i < vertexCount; ++i)
            indices.push_back(i);
        return indices;
    }
    const tinygltf::Accessor& accessor = file.accessors.at(std::size_t(index));
    const tinygltf::BufferView& view = file.bufferViews.at(std::size_t(accessor.bufferView));
    const std::vector<unsigned char>& data = file.buffers.at(std::size_t(view.buffer)).data;
    const std::size_t size = tinygltf::GetComponentSizeInBytes(std::uint32_t(accessor.componentType));
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    for (std::size_t i = 0; i < accessor.count && start + (i + 1) * size <= data.size(); ++i) {
        // Starts at zero so that an index of one or two bytes leaves the upper bytes clear, which
        // counts on a little-endian machine.
        std::uint32_t value = 0;
        std::memcpy(&value, data.data() + start + i * size, size);
        indices.push_back(value);
    }
    return indices;
}

// White for a material that does not exist, and 1 for a missing factor. Adding 0.5 rounds to the
// nearest: 0.25 gives 63.75, then 64.25, stored as 64.
Pixel BaseColorOf(const tinygltf::Model& file, int material) {
    if (material < 0 || std::size_t(material) >= file.materials.size())
        return {255, 255, 255, 255};
    const std::vector<double>& factor = file.materials[std::size_t(material)].pbrMetallicRoughness.baseColorFactor;
    const auto byte = [&](std::size_t i) {
        return std::uint8_t(std::clamp(i < factor.size() ? factor[i] : 1.0, 0.0, 1.0) * Byte + 0.5);
    };
    return {byte(0), byte(1), byte(2), byte(3)};
}

void AddPrimitive(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
        return;
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    };
    const std::vector<Vec3> positions = Floats<3>(file, attribute("POSITION"));
    const std::vector<Vec3> normals = Floats<3>(file, attribute("NORMAL"));
    const std::vector<glm::vec4> colors = Floats<4>(file, attribute("COLOR_0"));
    const Pixel tint = BaseColorOf(file, primitive.material);
    // Indices count from the start of their own primitive, but the mesh holds several in a row:
    // after 24 earlier vertices, index 3 becomes 27.
    const auto first = std::uint32_t(mesh.Vertices.size());
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // A vertex colour multiplies the material's: a red of 200 with a vertex red of 0.5 gives
        // 100.
        Pixel shade = tint;
        if (i < colors.size())
            shade = {std::uint8_t(tint.R * colors[i].r), std::uint8_t(tint.G * colors[i].g),
                     std::uint8_t(tint.B * colors[i].b), std::uint8_t(tint.A * colors[i].a)};
        const Vec3 normal = i < normals.size() ? Mirrored(normals[i]) : Up;
        // Both normals start out alike; `Finish` later works out the outline normal from the
        // faces.
        mesh.Vertices.push_back({Mirrored(positions[i]), normal, normal, shade});
    }
    // Each triangle is checked against this primitive's own positions before `first` is added, or
    // a stray index could reach another primitive's vertex. One or two indices left over at the
    // end are dropped.
    const std::vector<std::uint32_t> indices = Indices(file, primitive.indices, positions.size());
    // Mirrored into a space of the other hand, a triangle still turns the same way on screen.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (std::max({indices[i], indices[i + 1], indices[i + 2]}) < positions.size())
            mesh.Indices.insert(mesh.Indices.end(),
                                {first + indices[i], first + indices[i + 1], first + indices[i + 2]});
}

// Null for a node without a mesh, or when its primitives give no triangles; the node still becomes
// a part, since others may hang from it. Nodes that name the same mesh get separate copies.
SharedMesh MeshOf(const tinygltf::Model& file, int index, const std::string& name) {
    if (index < 0 || std::size_t(index) >= file.meshes.size())
        return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = name;
    for (const tinygltf::Primitive& primitive : file.meshes[std::size_t(index)].primitives)
        AddPrimitive(file, primitive, *mesh);
    if (mesh->Indices.empty())
        return nullptr;
    // Waits until all primitives are in, because it measures the box and sums the outline normals
    // over the whole mesh.
    mesh->Finish();
    return mesh;
}

void AddNode(const tinygltf::Model& file, int index, int parent, Model& model, int depth) {
    const tinygltf::Node& node = file.nodes.at(std::size_t(index));
    // Also ends the recursion when the nodes of a file form a cycle.
    if (depth > 64)
        return;
    Model::Part part{.Name = node.name.empty() ? fmt::format("node{}", index) : node.name, .Parent = parent};
    if (node.translation.size() == 3)
        part.Position = Mirrored(Vec3(node.translation[0], node.translation[1], node.translation[2]));
    // glTF stores x, y, z, w, while the constructor takes w first.
    if (node.rotation.size() == 4)
        part.Rotation = Mirrored(
            Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2])));
    if (node.scale.size() == 3)
        part.Scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    // Comes after the separate values, so a matrix replaces all three of them.
    if (node.matrix.size() == 16)
        SplitMatrix(node.matrix, part);
    part.Shape = MeshOf(file, node.mesh, model.Name + '/' + part.Name);
    // Taken before the part is added, this is the place it will get, and the children's `Parent`.
    const int own = int(model.Parts.size());
    model.Parts.push_back(std::move(part));
    for (int child : node.children)
        if (child >= 0 && std::size_t(child) < file.nodes.size())
            AddNode(file, child, own, model, depth + 1);
}

} // namespace

void ReadGltf(const std::string& contentPath, Model& model) {
    const std::string bytes = Content::ReadText(contentPath);
    tinygltf::TinyGLTF loader;
    // Set before loading, so that buffers in files of their own are read through the content
    // folder too.
    loader.SetFsCallbacks(ContentFiles());
    // Images are of no use to flat colours.
    loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    tinygltf::Model file;
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool isBinary = contentPath.ends_with(".glb");
    // Only the text form is given a folder: `a.bin` named by `models/ship.gltf` is sought as
    // `models/a.bin`.
    const bool isRead = isBinary
                            ? loader.LoadBinaryFromMemory(&file, &error, &warning, data, unsigned(bytes.size()))
                            : loader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), unsigned(bytes.size()),
                                                         std::filesystem::path(contentPath).parent_path().string());
    if (!isRead)
        Fail(contentPath, error.empty() ? "not a glTF model" : error);
    const int scene = file.defaultScene >= 0 ? file.defaultScene : 0;
    if (file.scenes.empty())
        Fail(contentPath, "no scene");
    // A default scene past the end falls back to the last: 5 of 2 scenes gives index 1. Its nodes
    // are roots, marked by the parent -1.
    for (int node : file.scenes.at(std::size_t(std::min(scene, int(file.scenes.size()) - 1))).nodes)
        if (node >= 0 && std::size_t(node) < file.nodes.size())
            AddNode(file, node, -1, model, 0);
}

} // namespace Engine
