/*
 * Collects the palette files along a drawing's folder path and looks variables up in them; each
 * file is loaded once and shared by pointer.
 */
#include "engine/render/Palettes.h"

#include "engine/assets/Content.h"

#include <map>

namespace Engine {

Palettes Palettes::AndThoseOf(std::string_view drawingPath) const {
    Palettes result = *this;
    std::size_t folderLength = 0;
    do {
        // For "ui/icons/a.svg" the folders are "", "ui/" and "ui/icons/". After the last slash
        // `find` gives npos, and adding 1 wraps that to 0, which ends the loop.
        result._files.push_back(&FileIn(std::string(drawingPath.substr(0, folderLength))));
        folderLength = drawingPath.find('/', folderLength) + 1;
    } while (folderLength != 0);
    return result;
}

const std::string* Palettes::Find(const std::string& variable, const std::vector<std::string>& variants) const {
    const std::string* winner = nullptr;
    for (const std::string& variant : variants)
        for (const File* file : _files)
            if (const auto* values = file->Find(variant); values && values->Contains(variable))
                winner = values->Find(variable);
    return winner;
}

const Palettes::File& Palettes::FileIn(const std::string& folder) {
    static std::map<std::string, File> files;
    const std::string path = folder + "palettes.json";
    // A missing file is kept as an empty one. Map nodes stay where they are, so the pointers in
    // `_files` hold as more are added.
    if (!files.contains(path))
        files.emplace(path, Content::Exists(path) ? Content::Load<File>(path) : File());
    return files.at(path);
}

} // namespace Engine
