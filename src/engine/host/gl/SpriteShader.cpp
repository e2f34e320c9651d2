/*
 * Draws textured quads from an array of pages, with tint, flash, glow, grey and shine worked out
 * in one program. The vertex stage folds these into two flat values per quad, and the fragment
 * stage combines them with one texel. `Use` binds the program and tells it the screen's size, by
 * which pixel positions become clip coordinates.
 */
#include "engine/host/gl/SpriteShader.h"

#include "engine/host/gl/GlProgram.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

// All that is constant over a quad is worked out here, since software drivers pay dearly for each step of a fragment.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 place;  // x, y, nearness, shine
layout(location = 1) in vec3 texel;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 look;   // flash, glow, grey, additive
layout(location = 4) in float depth;
uniform vec2 screenSize;
out vec3 uvAndShine;
flat out vec4 multiplier;
flat out vec4 extras;                // light, grey, opacity, page

void main() {
    gl_Position = vec4(place.xy / screenSize * 2.0 - 1.0, depth, 1.0) / place.z;
    uvAndShine = vec3(texel.xy, place.w);
    float kept = (1.0 - look.x) * (1.0 + 0.3 * look.y);
    multiplier = vec4(tint.rgb * kept, 1.0 - look.w) * tint.a;
    extras = vec4((look.x + 0.18 * look.y) * tint.a, look.z, tint.a, texel.z);
})";

// The shine is a band across the quad: strongest where the interpolated value is 0, and gone at 1
// and -1. At 0.5 and full opacity it adds 0.55 * 0.5 = 0.275. All light is multiplied by the art's
// alpha, so none falls on clear texels.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray pages;
in vec3 uvAndShine;
flat in vec4 multiplier;
flat in vec4 extras;
out vec4 color;

void main() {
    vec4 art = textureLod(pages, vec3(uvAndShine.xy, extras.w), 0.0);
    color = art * multiplier;
    float light = extras.x + 0.55 * extras.z * max(1.0 - abs(uvAndShine.z), 0.0);
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), extras.y) + light * art.a;
})";

} // namespace

SpriteShader::SpriteShader() : _program(BuildGlProgram("sprites", VertexSource, FragmentSource)) {}

SpriteShader::~SpriteShader() {
    glDeleteProgram(_program);
}

void SpriteShader::Use(Vec2i screenSize) const {
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "screenSize"), float(screenSize.x), float(screenSize.y));
}

} // namespace Engine
