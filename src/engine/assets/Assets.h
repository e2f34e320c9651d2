#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

/// Configurations and templates under their paths or keys. A game registers its own; each is made on first use and
/// then lives as long as the application. A template is registered and loaded as `Template<>`.
namespace Engine::Assets {

namespace Untyped {
using Factory = std::function<std::shared_ptr<void>()>;
void Register(std::string path, std::type_index type, Factory make, std::vector<std::string> labels);
void* Find(std::string_view path, std::type_index type);
[[noreturn]] void ThrowMissing(std::string_view path);
} // namespace Untyped

/// A later registration of a path replaces the earlier one.
template <class T, class Factory>
void Register(std::string path, Factory make, std::vector<std::string> labels = {}) {
    Untyped::Register(
        std::move(path), typeid(T), [make] { return std::shared_ptr<void>(new T(make())); }, std::move(labels));
}

bool Exists(std::string_view path);
// All three in the order of registration.
std::vector<std::string> Paths();
std::vector<std::string> PathsIn(std::string_view folder);
std::vector<std::string> PathsLabelled(std::string_view label);
/// Makes the asset whatever its type, so that broken content shows.
void Preload(std::string_view path);
void Clear();

/// Null when nothing of that type is registered there.
template <class T>
T* Find(std::string_view path) {
    return static_cast<T*>(Untyped::Find(path, typeid(T)));
}

template <class T>
T& Load(std::string_view path) {
    T* asset = Find<T>(path);
    if (!asset)
        Untyped::ThrowMissing(path);
    return *asset;
}

/// Those of the paths that hold a `T`: `LoadAll<Template<>>(PathsIn("Initializers"))`.
template <class T>
std::vector<T*> LoadAll(const std::vector<std::string>& paths) {
    std::vector<T*> assets;
    for (const std::string& path : paths)
        if (T* asset = Find<T>(path))
            assets.push_back(asset);
    return assets;
}

} // namespace Engine::Assets
