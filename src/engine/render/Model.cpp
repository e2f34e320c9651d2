/*
 * Builds models from text or glTF files and puts them into the scene. Find keeps one Model per
 * full name, variants included, and the first request for a name runs the constructor, which reads
 * a glTF file if there is one and else lets ModelMaker assemble the parts. ModelMaker drops the
 * entries that the variants rule out and bakes the shapes of each part into one mesh. Instantiate
 * then makes scene objects from the kept Model, so that its instances share their meshes. Parts
 * point to their parents by index, and AddObjects needs each parent to come before its children.
 */
#include "engine/render/Model.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/GltfReader.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palettes.h"
#include "engine/render/Shapes.h"
#include "engine/render/SvgComposer.h"

#include <fmt/format.h>

#include <cstring>
#include <map>
#include <memory>

namespace Engine {
namespace {

constexpr std::string_view Ending = ".model.json";

enum class Shape { Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Lathe, Extrude };
ENUM_NAMES(Shape, Box, RoundedBox, Cylinder, Cone, Sphere, Capsule, Lathe, Extrude)

/// Which variants keep an entry, as `data-when` and `data-unless` do in drawings.
struct Condition {
    std::string When, Unless;

    void Fields(Record& record) { record("When", When)("Unless", Unless); }

    // One matching word in When is enough, and a match in Unless overrules it. With desert and
    // snow in When and level2 in Unless, the variants {desert} keep the entry, while {desert,
    // level2} and {level2} drop it.
    bool Keeps(const std::vector<std::string>& variants) const {
        const auto asksFor = [&](const std::string& list) {
            return std::ranges::any_of(SvgComposer::Words(list),
                                       [&](const std::string& word) { return std::ranges::count(variants, word) > 0; });
        };
        return (When.empty() || asksFor(When)) && !asksFor(Unless);
    }
};

struct ShapeEntry {
    Shape Kind = Shape::Box;
    Vec3 Size{1.f};
    float Radius = 0.5f, Height = 1.f, Depth = 0.2f;
    int Segments = 16;
    std::vector<Vec2> Outline;
    Vec3 At{0.f}, Turn{0.f}, Scale{1.f};
    std::string Color;
    Condition Kept;

    void Fields(Record& record) {
        record.Required("Shape", Kind)("Size", Size)("Radius", Radius)("Height", Height)("Depth", Depth)(
            "Segments", Segments)("Outline", Outline)("At", At)("Turn", Turn)("Scale", Scale)("Color", Color);
        // Writes to the same record, so When and Unless stand beside the shape's own fields and
        // not in a nested object.
        Kept.Fields(record);
        // The checks below judge input only; a record that is being written has passed this point
        // already.
        if (!record.IsReading())
            return;
        record.Check(Segments >= 3 && Segments <= 128, "Segments: must be from 3 to 128");
        // Applies to every kind of shape, also for sizes that the kind does not use: a Box with a
        // Radius of 0 is refused. The defaults pass, so a file need only give what it changes.
        record.Check(glm::all(glm::greaterThan(Size, Vec3(0.f))) && Radius > 0.f && Height > 0.f && Depth > 0.f,
                     "sizes must be above 0");
        const bool needsOutline = Kind == Shape::Lathe || Kind == Shape::Extrude;
        // A lathe turns a line, which takes two points; an extrusion fills an area, which takes
        // three.
        record.Check(!needsOutline || Outline.size() >= (Kind == Shape::Lathe ? 2u : 3u),
                     "Outline: too few points for a " + NameOf(Kind));
    }
};

struct PartEntry {
    std::string Name, Parent;
    Vec3 At{0.f}, Turn{0.f};
    std::vector<ShapeEntry> Shapes;
    bool Outline = true;
    Condition Kept;

    void Fields(Record& record) {
        record.Required("Name", Name)("Parent", Parent)("At", At)("Turn", Turn)("Shapes", Shapes)("Outline", Outline);
        Kept.Fields(record);
    }
};

struct PointEntry {
    std::string Part;
    Vec3 At{0.f}, Turn{0.f};

    void Fields(Record& record) { record.Required("Part", Part)("At", At)("Turn", Turn); }
};

struct ModelFile {
    std::string Variants;
    OrderedMap<std::string, std::string> Colors;
    std::vector<PartEntry> Parts;
    OrderedMap<std::string, PointEntry> Points;

    void Fields(Record& record) {
        record("Variants", Variants)("Colors", Colors).Required("Parts", Parts)("Points", Points);
    }
};

Quat TurnOf(Vec3 degrees) {
    // GLM reads the three angles as turns about x first, then y, then z, about fixed axes.
    return Quat(glm::radians(degrees));
}

// Takes exactly a '#' and six hex digits of either case, and gives nothing for any other text. Six
// digits fill 24 bits, so the sum cannot overflow.
std::optional<Color> ParseHex(std::string_view text) {
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (char digit : text.substr(1)) {
        const int value = std::isdigit(digit)    ? digit - '0'
                          : std::isxdigit(digit) ? std::tolower(digit) - 'a' + 10
                                                 : -1;
        if (value < 0)
            return std::nullopt;
        // Each digit moves the earlier ones up by four bits: "ff" gives 15, then 15 * 16 + 15 =
        // 255.
        rgb = rgb * 16 + std::uint32_t(value);
    }
    return Color::Hex(rgb);
}

/// Puts the file's entries together for one set of variants.
class ModelMaker {
public:
    ModelMaker(std::string_view name, Model& model) : _model(model) {
        // "sample/models/tower@desert@level2" gives the path "sample/models/tower.model.json" and
        // the variants desert and level2.
        const std::vector<std::string> parts = Split(name, "@");
        _path = parts.front() + std::string(Ending);
        _variants.assign(parts.begin() + 1, parts.end());
        _palettes = Palettes().AndThoseOf(_path);
        _file = Content::Load<ModelFile>(_path);
    }

    void Make() {
        // Maps names to places in the finished model's list, which differ from those in the file
        // as soon as an entry is dropped: if Parts[0] is dropped, Parts[1] gets index 0.
        std::map<std::string, int> partIndices;
        for (std::size_t i = 0; i < _file.Parts.size(); ++i) {
            const PartEntry& entry = _file.Parts[i];
            // A dropped part never enters partIndices, so a kept part or a point that names it
            // fails below. Children of a conditional part therefore need a condition that drops
            // them along with it.
            if (!entry.Kept.Keeps(_variants))
                continue;
            // Uses the index in the file, so that an error leads to the right entry even after
            // dropped ones.
            const std::string place = fmt::format("Parts[{}]", i);
            int parent = -1;
            if (!entry.Parent.empty()) {
                // The lookup comes before the part's own name is added, so a part can be neither
                // its own parent nor the child of a later one. This rules out cycles.
                const auto found = partIndices.find(entry.Parent);
                if (found == partIndices.end())
                    Fail(place + ".Parent", fmt::format("no earlier part \"{}\"", entry.Parent));
                parent = found->second;
            }
            // The size before the push is the index that the part is about to get. Two entries may
            // share a name as long as their conditions never keep both for the same variants.
            if (!partIndices.emplace(entry.Name, int(_model.Parts.size())).second)
                Fail(place + ".Name", fmt::format("a second part \"{}\"", entry.Name));
            _model.Parts.push_back({entry.Name, parent, entry.At, TurnOf(entry.Turn), MeshOf(entry, place)});
        }
        for (const auto& [name, point] : _file.Points) {
            const auto found = partIndices.find(point.Part);
            if (found == partIndices.end())
                Fail(fmt::format("Points.{}.Part", name), fmt::format("no part \"{}\"", point.Part));
            _model.Points.push_back({name, found->second, point.At, TurnOf(point.Turn)});
        }
    }

private:
    SharedMesh MeshOf(const PartEntry& entry, const std::string& place) {
        auto mesh = std::make_shared<Mesh>();
        // The model's name still holds its variants, so meshes of different variants can be told
        // apart. It must be set before Make runs, as the initialiser in Model's constructor does.
        mesh->Name = _model.Name + '/' + entry.Name;
        for (std::size_t i = 0; i < entry.Shapes.size(); ++i) {
            const ShapeEntry& shape = entry.Shapes[i];
            if (shape.Kept.Keeps(_variants))
                AddShape(*mesh, shape, fmt::format("{}.Shapes[{}]", place, i));
        }
        // A part without kept triangles becomes a pure carrier, and AddObjects gives it no
        // renderer.
        if (mesh->Indices.empty())
            return nullptr;
        mesh->HasOutline = entry.Outline;
        // Must follow the last shape: the outline normals are averaged over all faces that meet at
        // a place, also those of different shapes, and the box has to hold every vertex.
        mesh->Finish();
        return mesh;
    }

    void AddShape(Mesh& mesh, const ShapeEntry& shape, const std::string& place) {
        // Applied from right to left: scale, turn, move. With a Scale of 2, a Turn of 90 about z
        // and an At of (0, 0, 5), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and at last (0,
        // 2, 5).
        const Mat4 matrix = glm::translate(Mat4(1.f), shape.At) * glm::mat4_cast(TurnOf(shape.Turn)) *
                            glm::scale(Mat4(1.f), shape.Scale);
        const Color color = ColorOf(shape.Color, place + ".Color");
        const auto byte = [](float share) { return std::uint8_t(std::clamp(share, 0.f, 1.f) * 255.f + 0.5f); };
        const Shapes::Placement placement{matrix, {byte(color.R), byte(color.G), byte(color.B), byte(color.A)}};
        switch (shape.Kind) {
        case Shape::Box: return Shapes::Box(mesh, placement, shape.Size);
        case Shape::RoundedBox:
            return Shapes::RoundedBox(mesh, placement, shape.Size, shape.Radius, shape.Segments / 4);
        case Shape::Cylinder: return Shapes::Cylinder(mesh, placement, shape.Radius, shape.Height, shape.Segments);
        case Shape::Cone: return Shapes::Cone(mesh, placement, shape.Radius, shape.Height, shape.Segments);
        case Shape::Sphere: return Shapes::Sphere(mesh, placement, shape.Radius, shape.Segments);
        case Shape::Capsule: return Shapes::Capsule(mesh, placement, shape.Radius, shape.Height, shape.Segments);
        case Shape::Lathe: return Shapes::Lathe(mesh, placement, shape.Outline, shape.Segments);
        case Shape::Extrude: return Shapes::Extrude(mesh, placement, shape.Outline, shape.Depth);
        }
    }

    /// A "#rrggbb", or a name that the palettes or the file's own colours give one for.
    Color ColorOf(const std::string& text, const std::string& place) const {
        if (text.empty())
            return Colors::White;
        if (text.starts_with('#')) {
            const std::optional<Color> color = ParseHex(text);
            if (!color)
                Fail(place, fmt::format("\"{}\" is no colour of the form #rrggbb", text));
            return *color;
        }
        // The palettes are asked first, so that a variant can recolour what the file's own colours
        // give as a fallback.
        const std::string* value = _palettes.Find(text, _variants);
        if (!value)
            value = _file.Colors.Find(text);
        if (!value)
            Fail(place, fmt::format("no colour \"{}\" in the palettes or the model's own colours", text));
        // A found value goes through the same steps, so one name may lead to another before a
        // "#rrggbb" ends the search. The place stays that of the shape that asked.
        return ColorOf(*value, place);
    }

    // The callers use an iterator or an optional right after the check that leads here, and depend
    // on this not returning.
    [[noreturn]] void Fail(const std::string& place, const std::string& problem) const {
        throw RecordError(fmt::format("content/{}: {}: {}", _path, place, problem));
    }

    Model& _model;
    std::string _path;
    std::vector<std::string> _variants;
    Palettes _palettes;
    ModelFile _file;
};

void AddObjects(const Model& model, SceneObject& root) {
    // Runs parallel to model.Parts, so it gets an entry for every part, with or without a mesh;
    // otherwise the parent indices and those of the points would miss their objects.
    std::vector<SceneObject*> objects;
    for (const Model::Part& part : model.Parts) {
        SceneObject& parent = part.Parent < 0 ? root : *objects[std::size_t(part.Parent)];
        SceneObject& object = parent.AddChild(part.Name, part.Position);
        object.SetLocalRotation(part.Rotation);
        object.SetLocalScale(part.Scale);
        if (part.Shape)
            object.Add<MeshRenderer>(part.Shape);
        objects.push_back(&object);
    }
    for (const Model::Point& point : model.Points)
        objects[std::size_t(point.Part)]->AddChild(point.Name, point.Position).SetLocalRotation(point.Rotation);
}

} // namespace

Model::Model(std::string_view name) : Name(name) {
    // Without an '@', find gives npos and substr keeps the whole name. Variants play no part in
    // finding a glTF file, so "tower@desert" and "tower@snow" read the same one but are kept as
    // two models.
    const std::string path(name.substr(0, name.find('@')));
    for (const char* ending : {".gltf", ".glb"})
        if (Content::Exists(path + ending)) {
            ReadGltf(path + ending, *this);
            return;
        }
    ModelMaker(name, *this).Make();
}

std::vector<std::string> Model::List(std::string_view folder) {
    std::vector<std::string> names;
    for (const std::string& path : Content::List(folder, Ending)) {
        const std::string plain = path.substr(0, path.size() - Ending.size());
        // Starts with one empty ending, so that a model without variants is listed once by its
        // plain path. Each axis then multiplies the list: desert and snow, followed by level1 and
        // level2, give four endings from "@desert@level1" to "@snow@level2".
        std::vector<std::string> endings{""};
        for (const std::string& axis : Split(Content::Load<ModelFile>(path).Variants, "|")) {
            std::vector<std::string> longer;
            for (const std::string& ending : endings)
                for (const std::string& variant : SvgComposer::Words(axis))
                    longer.push_back(ending + '@' + variant);
            // An axis without words must leave the endings alone, or the model would drop out of
            // the list.
            if (!longer.empty())
                endings = std::move(longer);
        }
        for (const std::string& ending : endings)
            names.push_back(plain + ending);
    }
    for (const char* ending : {".gltf", ".glb"})
        for (const std::string& path : Content::List(folder, ending))
            names.push_back(path.substr(0, path.size() - std::strlen(ending)));
    return names;
}

int Model::CheckAll() {
    const std::vector<std::string> names = List();
    for (const std::string& name : names)
        Guarded([&] {
            // Goes through Find, so every model that loads also stays loaded afterwards.
            const Model& model = Find(name);
            // Carriers alone do not count: at least one part must have a mesh.
            if (std::ranges::none_of(model.Parts, [](const Part& part) { return part.Shape != nullptr; }))
                Log::Error("The model \"{}\" has no triangles.", name);
        });
    return int(names.size());
}

const Model& Model::Find(std::string_view name) {
    // Entries are never removed, so the references handed out stay valid. The transparent
    // comparison lets a string_view be looked up without making a string first.
    static std::map<std::string, std::unique_ptr<Model>, std::less<>> models;
    if (const auto found = models.find(name); found != models.end())
        return *found->second;
    // Built before it is entered, so a constructor that throws leaves no entry and the next call
    // tries again. The constructor is private, which rules out make_unique.
    auto model = std::unique_ptr<Model>(new Model(name));
    return *models.emplace(std::string(name), std::move(model)).first->second;
}

SceneObject& Model::Instantiate(std::string_view name, SceneObject& parent, Vec3 localPosition) {
    const Model& model = Find(name);
    const std::string base(name.substr(0, name.find('@')));
    // The root is named after the last piece of the path: "sample/models/tower@desert" gives
    // "tower". Without a slash, rfind gives npos, and adding 1 wraps it to 0, which keeps the
    // whole name.
    SceneObject& root = parent.AddChild(base.substr(base.rfind('/') + 1), localPosition);
    AddObjects(model, root);
    return root;
}

} // namespace Engine
