#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// The `content` folder beside the running program or above it, whatever the working directory.
std::optional<std::filesystem::path> FindContentFolder();
/// Throws when there is none.
std::filesystem::path RequireContentFolder();

} // namespace Engine
