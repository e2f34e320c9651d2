#pragma once

#include "publisher/Reports.h"

/// Where the stand-in's reports go: to the log, and as JSON lines to a file in the player's data folder.
namespace Publisher::ReportLog {

/// A log line is this, the report's name, and its values as "Key=value".
inline constexpr std::string_view LinePrefix = "[Report] ";
inline constexpr std::string_view FileName = "reports.jsonl";
/// A full file replaces the one previous file, and a new one is begun.
inline constexpr std::uintmax_t MaxFileBytes = 256 * 1024;

void WriteJson(std::string_view name, const std::string& values);

template <class Report = ReportContext>
void Write(std::string_view name, const Report& report = {}) {
    WriteJson(name, ToJson(report));
}

/// The player's privacy choice. Switching it off deletes the files.
bool KeepsFile();
void SetKeepsFile(bool keeps);

} // namespace Publisher::ReportLog
