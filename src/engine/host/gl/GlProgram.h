#pragma once

#include <string_view>

namespace Engine {

/// Compiles and links a vertex and a fragment shader. Throws `std::runtime_error` with the driver's message when
/// they do not build.
///
/// The program that the driver makes of them is kept in the data folder's "shaders", under `name`, and the next
/// start reads it back instead: with the software renderer, the first program compiled costs the process some 7 MiB
/// that it holds to the end, and the driver's compiler code besides. What another driver or other sources built is
/// built anew, as is a file the driver refuses. Sanitized builds keep nothing.
unsigned BuildGlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

} // namespace Engine
