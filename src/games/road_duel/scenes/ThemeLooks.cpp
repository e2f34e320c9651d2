/*
 * Builds the names of themed models and pictures, checks that their files exist and puts them into
 * the scene. A name may carry variants after "@"; these pick a look inside one file, so file
 * checks cut them off while the engine gets the full name. When a file is missing, a fallback
 * given by the caller is used and a warning is logged.
 */
#include "games/road_duel/scenes/ThemeLooks.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Model.h"
#include "games/road_duel/grid/RQThemeSelector.h"

namespace RQ {
namespace {

/// The file of a model or picture name, without its variants.
std::string FileOf(std::string_view name, std::string_view ending) {
    // Without an "@", find gives npos and substr keeps the whole name, so "a/b@orc" and "a/b" both
    // lead to "a/b" plus the ending.
    return std::string(name.substr(0, name.find('@'))) + std::string(ending);
}

bool Exists(std::string_view name, std::string_view ending) {
    return Content::Exists(FileOf(name, ending));
}

} // namespace

std::string ModelName(std::string_view model, RQTheme theme, std::string_view variant) {
    std::string name = "road_duel/models/" + std::string(model) + "@" + ToLower(NameOf(theme));
    if (!variant.empty())
        name += "@" + std::string(variant);
    return name;
}

// Only the file is checked, not the variants in it, and the fallback is not checked at all, so it
// must name a model that exists.
SceneObject& AddModel(SceneObject& parent, std::string_view name, std::string_view fallback) {
    if (Exists(name, ".model.json") || Exists(name, ".gltf") || Exists(name, ".glb"))
        return Model::Instantiate(name, parent);
    Log::WriteOnce(LogLevel::Warning,
                   fmt::format("[RQ] no model \"{}\", showing \"{}\" in its place", FileOf(name, ""), fallback));
    return Model::Instantiate(fallback, parent);
}

SceneObject& AddThemeLook(SceneObject& parent, RQTheme theme, const std::string& model, std::string name) {
    SceneObject& look = Model::Instantiate(model, parent);
    look.SetName(std::move(name));
    look.Add<RQThemeSelector>().Theme = theme;
    return look;
}

Sprite Picture(std::string_view path, std::string_view fallback) {
    const std::string name = "road_duel/art/" + std::string(path);
    if (Exists(name, ".svg"))
        return Sprite(name);
    Log::WriteOnce(LogLevel::Warning,
                   fmt::format("[RQ] no picture \"{}\", showing \"{}\" in its place", name, fallback));
    return Sprite("road_duel/art/" + std::string(fallback));
}

// Depth first: an object comes before its children, and a child's whole subtree before the next
// sibling, which decides the winner among equal names.
SceneObject* FindNamed(SceneObject& root, std::string_view name) {
    if (root.Name() == name)
        return &root;
    for (SceneObject* child : root.Children())
        if (SceneObject* found = FindNamed(*child, name))
            return found;
    return nullptr;
}

} // namespace RQ
