/*
 * Keeps a registry of assets by path, with their types erased to void pointers. Register stores
 * just the factory; Find compares the type, makes the asset if there is none yet and hands out a
 * pointer that the registry still owns. The path lists and EntryAt walk the entries one by one, so
 * a lookup takes longer as more is registered.
 */
#include "engine/assets/Assets.h"

#include "engine/core/OrderedMap.h"

#include <fmt/format.h>

namespace Engine::Assets {
namespace {

struct Entry {
    std::type_index Type = typeid(void);
    Untyped::Factory Make;
    std::vector<std::string> Labels;
    std::shared_ptr<void> Asset;
};

OrderedMap<std::string, std::shared_ptr<Entry>> entries;

std::shared_ptr<Entry> EntryAt(std::string_view path) {
    const auto match = std::ranges::find_if(entries, [path](const auto& entry) { return entry.first == path; });
    return match == entries.end() ? nullptr : match->second;
}

std::vector<std::string> PathsWhere(const std::function<bool(std::string_view, const Entry&)>& matches) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : entries)
        if (matches(path, *entry))
            paths.push_back(path);
    return paths;
}

} // namespace

void Untyped::Register(std::string path, std::type_index type, Factory make, std::vector<std::string> labels) {
    // Replacing an entry also lets go of its asset, so pointers that Find gave out for that path
    // must not be used afterwards.
    entries[path] = std::make_shared<Entry>(Entry{type, std::move(make), std::move(labels), nullptr});
}

void* Untyped::Find(std::string_view path, std::type_index type) {
    // Holding the entry here keeps it alive while its factory runs, even if that registers the
    // same path anew.
    const auto entry = EntryAt(path);
    if (!entry || entry->Type != type)
        return nullptr;
    // The asset is set only once the factory returns, so a factory must not ask for its own path.
    if (!entry->Asset)
        entry->Asset = entry->Make();
    return entry->Asset.get();
}

void Untyped::ThrowMissing(std::string_view path) {
    throw std::runtime_error(
        fmt::format("The asset \"{}\" is {}.", path, Exists(path) ? "of another type" : "not registered"));
}

bool Exists(std::string_view path) {
    return EntryAt(path) != nullptr;
}

std::vector<std::string> Paths() {
    return PathsWhere([](std::string_view, const Entry&) { return true; });
}

std::vector<std::string> PathsIn(std::string_view folder) {
    // The slash keeps the folder "Fish" from matching "Fishing/Rod".
    const std::string prefix = fmt::format("{}{}", folder, folder.ends_with('/') ? "" : "/");
    return PathsWhere([&](std::string_view path, const Entry&) { return path.starts_with(prefix); });
}

std::vector<std::string> PathsLabelled(std::string_view label) {
    return PathsWhere(
        [&](std::string_view, const Entry& entry) { return std::ranges::count(entry.Labels, label) > 0; });
}

void Preload(std::string_view path) {
    if (!Exists(path))
        Untyped::ThrowMissing(path);
    // Passing the entry's own type makes the comparison in Find succeed.
    Untyped::Find(path, EntryAt(path)->Type);
}

void Clear() {
    entries.Clear();
}

} // namespace Engine::Assets
