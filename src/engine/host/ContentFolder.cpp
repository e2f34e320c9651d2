/*
 * Looks for a "content" directory in the program's own folder and then in each parent below the
 * root, giving either an optional or an exception.
 */
#include "engine/host/ContentFolder.h"

#include <SDL_filesystem.h>

#include <memory>

namespace Engine {

std::optional<std::filesystem::path> FindContentFolder() {
    // SDL allocates this string and the caller must free it. If it is null, the path is empty and
    // the loop never runs.
    const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
    std::error_code ignored;
    for (std::filesystem::path folder = programFolder ? programFolder.get() : ""; folder.has_relative_path();
         folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "content", ignored))
            return folder / "content";
    return std::nullopt;
}

std::filesystem::path RequireContentFolder() {
    if (const std::optional<std::filesystem::path> folder = FindContentFolder())
        return *folder;
    throw std::runtime_error("there is no \"content\" folder beside the program or above it");
}

} // namespace Engine
