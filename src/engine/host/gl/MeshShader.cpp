/*
 * Two GL programs are built here over one shared fragment stage: one places vertices that already
 * carry their colour, the other pushes a hull out around them for the outline. `SetView` writes
 * the camera to both programs, and the screen size, fog tint and width to the outline alone. The
 * uniforms stay with their program, so after one `SetView` the caller can switch between `UseLit`
 * and `UseOutline` as it draws.
 */
#include "engine/host/gl/MeshShader.h"

#include "engine/host/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// The vertices come lit; what is left is to place them, and to push the outline's hull out by its width in pixels.
constexpr const char* LitVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 2) in vec4 shade;
uniform mat4 worldToClip;
out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    color = shade;
})";

// Dividing by `screenSize` and doubling turns pixels into clip units, and multiplying by `w`
// cancels the perspective division, so the width is the same at any distance. With 3 pixels on a
// screen 600 wide, a sideways normal moves the vertex by 3 / 600 * 2 = 0.01, which is 3 pixels
// again.
constexpr const char* OutlineVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 outlineNormal;
layout(location = 3) in float fog;
uniform mat4 worldToClip;
uniform vec2 screenSize;
uniform vec3 fogTint;
uniform float outlinePixels;
out vec4 color;

const vec3 Ink = vec3(0.137, 0.125, 0.227);

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vec2 across = (worldToClip * vec4(outlineNormal, 0.0)).xy * screenSize;
    gl_Position.xy += across / max(length(across), 1e-6) / screenSize * 2.0 * outlinePixels * gl_Position.w;
    // Back a little, so that the hull never covers the faces it surrounds.
    gl_Position.z += 0.0004 * gl_Position.w;
    color = vec4(mix(Ink, fogTint, fog), 1.0);
})";

constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec4 color;
out vec4 pixel;

void main() {
    pixel = color;
})";

} // namespace

MeshShader::MeshShader()
    : _lit(BuildGlProgram("lit-meshes", LitVertexSource, FragmentSource)),
      _outline(BuildGlProgram("outlines", OutlineVertexSource, FragmentSource)) {}

MeshShader::~MeshShader() {
    glDeleteProgram(_lit);
    glDeleteProgram(_outline);
}

void MeshShader::SetView(Vec2i screenSize, const View& view, const Lighting& light) {
    // `glUniform*` writes to the program in use. `_outline` comes last, so it is still bound for
    // the three calls after the loop.
    for (const unsigned program : {_lit, _outline}) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "worldToClip"), 1, GL_FALSE, glm::value_ptr(view.WorldToClip));
    }
    glUniform2f(glGetUniformLocation(_outline, "screenSize"), float(screenSize.x), float(screenSize.y));
    glUniform3f(glGetUniformLocation(_outline, "fogTint"), light.FogTint.R, light.FogTint.G, light.FogTint.B);
    glUniform1f(glGetUniformLocation(_outline, "outlinePixels"), view.OutlinePixels);
}

void MeshShader::UseLit() const {
    glUseProgram(_lit);
}

void MeshShader::UseOutline() const {
    glUseProgram(_outline);
}

} // namespace Engine
