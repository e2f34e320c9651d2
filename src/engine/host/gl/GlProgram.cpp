#include "engine/host/gl/GlProgram.h"

#include "engine/core/Host.h"
#include "engine/core/Sanitizers.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// What a kept program must have been built from: the driver and both sources. A driver refuses what another one
/// built, and one of its own that is damaged, by itself; the key saves it the reading of those.
std::uint64_t KeyOf(const char* vertexSource, const char* fragmentSource) {
    std::uint64_t key = 14695981039346656037u;
    const auto add = [&key](const char* text) {
        for (const char* c = text ? text : ""; *c; ++c)
            key = (key ^ std::uint8_t(*c)) * 1099511628211u;
        key = (key ^ 0xffu) * 1099511628211u;
    };
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION})
        add(reinterpret_cast<const char*>(glGetString(name)));
    add(vertexSource);
    add(fragmentSource);
    return key;
}

fs::path KeptFileOf(std::string_view name) {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // Under the sanitizers, the leak checker itself crashed at the end of playtest's games once they kept their
    // programs.
    if (UnderSanitizers || formats == 0 || !Host::Exists() || Host::Current().DataFolder().empty())
        return {};
    return Host::Current().DataFolder() / "shaders" / (std::string(name) + ".bin");
}

bool IsBinaryFormat(GLenum format) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    std::vector<GLint> formats(std::size_t(std::max(count, 0)));
    if (!formats.empty())
        glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, formats.data());
    return std::ranges::find(formats, GLint(format)) != formats.end();
}

/// A kept file holds the key, the driver's format and the program as the driver wrote it.
constexpr std::size_t KeySize = sizeof(std::uint64_t), HeaderSize = KeySize + sizeof(GLenum);

bool LoadKept(GLuint program, const fs::path& file, std::uint64_t key) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() <= HeaderSize || std::memcmp(bytes.data(), &key, KeySize) != 0)
        return false;
    GLenum format = 0;
    std::memcpy(&format, bytes.data() + KeySize, sizeof format);
    if (!IsBinaryFormat(format))
        return false;
    glProgramBinary(program, format, bytes.data() + HeaderSize, GLsizei(bytes.size() - HeaderSize));
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

/// Written aside and then moved, so that a kept file is whole or absent. One that cannot be written costs the next
/// start the time and memory of building the program again, and nothing else.
void Keep(GLuint program, const fs::path& file, std::uint64_t key) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0)
        return;
    std::vector<char> bytes(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data());
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Aside under this process's own name: the sibling games share the data folder, and may start together.
    const fs::path aside = fs::path(file).concat(".new-" + std::to_string(getpid()));
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&key), KeySize);
    out.write(reinterpret_cast<const char*>(&format), sizeof format);
    out.write(bytes.data(), written);
    out.close();
    if (out && written > 0)
        fs::rename(aside, file, error);
    else
        fs::remove(aside, error);
}

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

unsigned BuildGlProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const fs::path file = KeptFileOf(name);
    const std::uint64_t key = file.empty() ? 0 : KeyOf(vertexSource, fragmentSource);
    if (!file.empty()) {
        const GLuint kept = glCreateProgram();
        if (LoadKept(kept, file, key))
            return kept;
        glDeleteProgram(kept);
    }
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    if (!file.empty())
        glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        if (!file.empty())
            Keep(program, file, key);
        return program;
    }
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver cannot run OpenGL ES 3.0 shaders. ") + message);
}

} // namespace Engine
