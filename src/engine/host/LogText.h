#pragma once

#include "engine/core/Log.h"

#include <string>

namespace Engine {

/// A log line as hosts print it.
inline std::string LogText(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    return prefix + std::string(line);
}

} // namespace Engine
