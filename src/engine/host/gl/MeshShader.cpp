#include "engine/host/gl/MeshShader.h"

#include "engine/host/gl/GlProgram.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// Lit at the vertices: faces are flat in colour, as drawings are, and software drivers pay for each fragment step.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 outlineNormal;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec4 emission;  // red, green, blue, flash
uniform mat4 worldToClip;
uniform vec2 screenSize;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 lightColor;
uniform vec3 ambient;
uniform vec3 fogTint;
uniform vec2 fogRange;
uniform float outlinePixels;
out vec4 shade;

const vec3 Ink = vec3(0.137, 0.125, 0.227);

vec3 Lit(vec3 base) {
    vec3 n = normalize(normal);
    float facing = dot(n, -lightDirection);
    // A soft step from shade to light, and a narrow highlight where the light falls straight.
    float lit = smoothstep(-0.15, 0.45, facing);
    vec3 color = base * mix(ambient, lightColor, lit) + 0.10 * smoothstep(0.82, 0.95, facing) * lightColor;
    return mix(color, vec3(1.0), emission.a) + emission.rgb;
}

vec3 Fogged(vec3 color) {
    float share = fogRange.y > fogRange.x ? clamp((distance(position, eye) - fogRange.x) / (fogRange.y - fogRange.x), 0.0, 1.0) : 0.0;
    return mix(color, fogTint, share);
}

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    if (outlinePixels > 0.0) {
        vec2 across = (worldToClip * vec4(outlineNormal, 0.0)).xy * screenSize;
        float length = max(length(across), 1e-6);
        gl_Position.xy += across / length / screenSize * 2.0 * outlinePixels * gl_Position.w;
        // Back a little, so that the hull never covers the faces it surrounds.
        gl_Position.z += 0.0004 * gl_Position.w;
        shade = vec4(Fogged(Ink), 1.0);
    } else {
        shade = vec4(Fogged(Lit(tint.rgb)) * tint.a, tint.a);
    }
})";

constexpr const char* FragmentSource = R"(#version 300 es
precision mediump float;
in vec4 shade;
out vec4 color;

void main() {
    color = shade;
})";

void SetColor(GLint location, Color color) {
    glUniform3f(location, color.R, color.G, color.B);
}

} // namespace

MeshShader::MeshShader() : _program(BuildGlProgram(VertexSource, FragmentSource)) {}

MeshShader::~MeshShader() {
    glDeleteProgram(_program);
}

int MeshShader::Location(const char* name) const {
    return glGetUniformLocation(_program, name);
}

void MeshShader::SetView(Vec2i screenSize, const View& view, const Lighting& light) {
    glUseProgram(_program);
    glUniformMatrix4fv(Location("worldToClip"), 1, GL_FALSE, glm::value_ptr(view.WorldToClip));
    glUniform2f(Location("screenSize"), float(screenSize.x), float(screenSize.y));
    glUniform3f(Location("eye"), view.Eye.x, view.Eye.y, view.Eye.z);
    glUniform3f(Location("lightDirection"), light.Direction.x, light.Direction.y, light.Direction.z);
    SetColor(Location("lightColor"), light.Light);
    SetColor(Location("ambient"), light.Ambient);
    SetColor(Location("fogTint"), light.FogTint);
    glUniform2f(Location("fogRange"), light.FogStart, light.FogEnd);
    glUniform1f(Location("outlinePixels"), view.OutlinePixels);
}

void MeshShader::Use(float outlinePixels) const {
    glUseProgram(_program);
    glUniform1f(glGetUniformLocation(_program, "outlinePixels"), outlinePixels);
}

} // namespace Engine
