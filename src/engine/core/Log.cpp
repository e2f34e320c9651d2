/*
 * Sends log lines to the current host, or to standard error while none exists.
 */
#include "engine/core/Log.h"

#include "engine/core/Host.h"

#include <set>

namespace Engine::Log {

void Write(LogLevel level, std::string_view line) {
    if (Host::Exists())
        Host::Current().WriteLog(level, line);
    else
        fmt::print(stderr, "{}\n", line);
}

void WriteOnce(LogLevel level, std::string_view line) {
    // Each distinct line is kept for the rest of the run, so a text with changing numbers counts
    // as new each time.
    static std::set<std::string, std::less<>> written;
    if (!written.contains(line))
        Write(level, *written.emplace(line).first);
}

void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Exception(const std::exception& error) {
    Error("Exception: {}", error.what());
}

} // namespace Engine::Log
