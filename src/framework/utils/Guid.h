#pragma once

#include <string>

namespace Drune {

/// A random identifier: 36 characters, lower-case hexadecimal with hyphens.
std::string NewGuid();

} // namespace Drune
