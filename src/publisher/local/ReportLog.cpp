/*
 * Turns each report into a readable log line and, if the player allows it, a JSON line on disk.
 * `WriteJson` is the way in; it asks `KeepsFile` every time, so a changed choice counts from the
 * next report.
 */
#include "publisher/local/ReportLog.h"

#include "engine/core/DateTime.h"
#include "engine/core/Host.h"
#include "engine/store/Store.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Publisher::ReportLog {
namespace {

constexpr std::string_view KeepsFileKey = "Publisher.KeepsReports";

std::filesystem::path CurrentFile() {
    return Host::Current().DataFolder() / FileName;
}
std::filesystem::path PreviousFile() {
    // Replaces the whole ".jsonl" ending, which gives "reports.previous.jsonl" beside the current
    // file.
    return CurrentFile().replace_extension(".previous.jsonl");
}

// Nested objects lose their own key and only their members appear: {"Level":3,"Item":{"Id":"gem"}}
// becomes " Level=3 Id=gem". Each pair brings its leading space, so the result can follow the
// report's name directly.
std::string Flattened(const Json& values) {
    std::string text;
    for (const auto& [key, value] : values.items())
        text += value.is_object()
                    ? Flattened(value)
                    : fmt::format(" {}={}", key, value.is_string() ? value.get<std::string>() : value.dump());
    return text;
}

void Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(CurrentFile(), error);
    // A missing file sets `error`, and its size is then meaningless. `>=` leaves a byte for the
    // line's end: at 262000 bytes a line of 143 still fits, and one of 144 starts a new file.
    if (!error && size + line.size() >= MaxFileBytes)
        std::filesystem::rename(CurrentFile(), PreviousFile(), error);
    if (!(std::ofstream(CurrentFile(), std::ios::app) << line << std::endl))
        Log::WriteOnce(LogLevel::Warning, fmt::format("Reports cannot be written to {}.", CurrentFile().string()));
}

} // namespace

void WriteJson(std::string_view name, const std::string& values) {
    const Json parsed = Json::parse(values);
    Log::Info("{}{}{}", LinePrefix, name, Flattened(parsed));
    // `dump` without an indent keeps the report on one line and escapes line breaks inside
    // strings, as a file of JSON lines needs.
    if (KeepsFile())
        Append(Json{{"Report", name}, {"Time", DateTime::UtcNow().ToUnixSeconds()}, {"Values", parsed}}.dump());
}

bool KeepsFile() {
    // Reports are kept until the player chooses otherwise.
    return Store::GetInt(KeepsFileKey, 1) != 0;
}

void SetKeepsFile(bool keeps) {
    Store::SetInt(KeepsFileKey, keeps);
    // The overload with an error code does not throw, so trouble with one file does not stop the
    // removal of the other.
    std::error_code ignored;
    if (!keeps)
        for (const std::filesystem::path& file : {CurrentFile(), PreviousFile()})
            std::filesystem::remove(file, ignored);
}

} // namespace Publisher::ReportLog
