#pragma once

namespace Engine {

/// Compiles and links a vertex and a fragment shader. Throws `std::runtime_error` with the driver's message when
/// they do not build.
unsigned BuildGlProgram(const char* vertexSource, const char* fragmentSource);

} // namespace Engine
