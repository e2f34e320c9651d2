/*
 * Finds and reads files in the host's content folders. Locate takes the first folder that has the
 * path, so a file there hides its namesakes in later folders; Exists, ReadText and Read go by that
 * choice. List gathers the names from all the folders instead.
 */
#include "engine/assets/Content.h"

#include "engine/core/Host.h"

#include <fstream>
#include <set>

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

/// Names can come from stored or remote records, so none may lead out of the content folders.
bool StaysInside(const fs::path& path) {
    // Normalising comes first: "a/../../b" becomes "../b" and is refused, while "a/../b" passes as
    // "b".
    return path.is_relative() && (path.empty() || *path.lexically_normal().begin() != "..");
}

std::optional<fs::path> Locate(std::string_view path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    if (StaysInside(path))
        for (const fs::path& folder : Host::Current().ContentFolders())
            if (fs::is_regular_file(folder / path, ignored))
                return folder / path;
    return std::nullopt;
}

} // namespace

bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

std::string ReadText(std::string_view path) {
    const std::optional<fs::path> location = Locate(path);
    std::ifstream file(location.value_or(""), std::ios::binary);
    if (!file)
        throw RecordError(fmt::format("content/{}: the file {}", path, location ? "cannot be read" : "is missing"));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> List(std::string_view folder, std::string_view ending) {
    // The set sorts the paths and lists a file that two folders share once.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : Host::Current().ContentFolders())
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, ignored))
            if (entry.is_regular_file(ignored) && entry.path().string().ends_with(ending))
                paths.insert(entry.path().lexically_relative(root).generic_string());
    return {paths.begin(), paths.end()};
}

void Read(std::string_view path, const Record::Visitor& visit) {
    Record::Read(ReadText(path), fmt::format("content/{}", path), Record::Mode::ReadStrictly, visit);
}

} // namespace Engine::Content
