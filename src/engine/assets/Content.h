#pragma once

#include "engine/core/Record.h"

#include <string>
#include <vector>

/// The files under `content/`, by their paths from there: "kitbag/worlds/03.json".
namespace Engine::Content {

bool Exists(std::string_view path);
/// Throws `RecordError` when the file is missing or cannot be read.
std::string ReadText(std::string_view path);
/// The paths, sorted, of the files in and below a folder ("" for all) whose names have that ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending);

/// Reads a JSON file strictly. Throws `RecordError`, naming the file and the place.
void Read(std::string_view path, const Record::Visitor& visit);

template <class T>
T Load(std::string_view path) {
    T value{};
    Read(path, [&value](Record& record) { record.Value(value); });
    return value;
}

} // namespace Engine::Content
