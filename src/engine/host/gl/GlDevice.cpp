#include "engine/host/gl/GlDevice.h"

#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

GLuint BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

void UploadQuadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < GraphicsDevice::MaxQuadsPerDraw; ++quad)
        for (std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(GLushort(4 * quad + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

void DescribeInput(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void ClearTo(Color color) {
    glClearColor(color.R, color.G, color.B, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GlDevice::GlDevice() {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    _indexBuffer = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    UploadQuadIndices();
    _vertexBuffer = BindNewBuffer(GL_ARRAY_BUFFER);
    DescribeInput(0, 4, GL_FLOAT, offsetof(Vertex, Position));
    DescribeInput(1, 3, GL_FLOAT, offsetof(Vertex, Texel));
    DescribeInput(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeInput(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Look));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteTextures(1, &_pages);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GlDevice::AllocatePages(int count) {
    glDeleteTextures(1, &_pages);
    glGenTextures(1, &_pages);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::PageSize, Atlas::PageSize, count);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_LINEAR);
}

void GlDevice::Upload(int page, Vec2i corner, const Bitmap& bitmap) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, page, bitmap.Size.x, bitmap.Size.y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Pixels.data());
}

void GlDevice::BeginFrame(Vec2i screenSize, const Rect& viewport, Color background) {
    glViewport(Origin.x, Origin.y, screenSize.x, screenSize.y);
    _shader.Use(screenSize);
    const bool hasBars = Origin != Vec2i(0) || viewport != Rect{Vec2(0.f), screenSize};
    glDisable(GL_SCISSOR_TEST);
    ClearTo(hasBars ? Colors::Black : background);
    glEnable(GL_SCISSOR_TEST);
    if (hasBars) {
        Scissor(viewport);
        ClearTo(background);
    }
}

void GlDevice::Draw(std::span<const Vertex> vertices, const BatchState& state) {
    Scissor(state.Scissor);
    (state.IsBlended ? glEnable : glDisable)(GL_BLEND);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

void GlDevice::Scissor(const Rect& rect) const {
    const Vec2i corner = Origin + Vec2i(rect.Min), size = rect.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace Engine
