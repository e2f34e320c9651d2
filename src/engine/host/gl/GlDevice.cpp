/*
 * Draws batches of sprite quads and lit meshes with OpenGL ES, each kind with its own vertex
 * array, buffers and shader. BeginFrame clears the screen and sets up quads, BeginView confines
 * drawing to a viewport, and Draw and DrawMeshes may then alternate. The flag _isDrawingQuads
 * records whether the quad state is in force, so that consecutive quad batches skip the setup;
 * code that disturbs this state must clear the flag.
 */
#include "engine/host/gl/GlDevice.h"

#include "engine/render/Atlas.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine {
namespace {

GLuint BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
    return buffer;
}

// Each quad is two triangles over four vertices: quad 1 uses 4, 5, 6 and 4, 6, 7. Indices are 16
// bits wide, so MaxQuadsPerDraw may not exceed 16384.
void UploadQuadIndices() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < GraphicsDevice::MaxQuadsPerDraw; ++quad)
        for (std::size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(GLushort(4 * quad + corner));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(indices).size_bytes()), indices.data(), GL_STATIC_DRAW);
}

template <class Kind>
void DescribeInput(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 reaches the shader as 1.0. The call
    // also ties the attribute to the buffer bound to GL_ARRAY_BUFFER at this moment, so that
    // buffer must be bound first.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Kind), reinterpret_cast<void*>(offset));
}

/// Writes over the bound buffer's storage, replacing it only when the bytes outgrow it. The software driver maps fresh
/// pages for every new storage of this size, which costs the frame more than copying into the old one.
void Stream(GLenum target, std::span<const std::byte> bytes, std::size_t& capacity) {
    if (bytes.size() > capacity) {
        // Rounding up to a power of two leaves room to grow: 5000 bytes reserve 8192, and the next
        // reallocation comes only beyond that.
        capacity = std::bit_ceil(bytes.size());
        glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, GLsizeiptr(bytes.size()), bytes.data());
}

void ClearTo(Color color) {
    glClearColor(color.R, color.G, color.B, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

GlDevice::GlDevice(bool drawsMeshes) {
    if (drawsMeshes)
        _meshShader.emplace();
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    // The vertex array records the index buffer binding, so the array has to be bound before this.
    _indexBuffer = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    UploadQuadIndices();
    _vertexBuffer = BindNewBuffer(GL_ARRAY_BUFFER);
    DescribeInput<Vertex>(0, 4, GL_FLOAT, offsetof(Vertex, Position));
    DescribeInput<Vertex>(1, 3, GL_FLOAT, offsetof(Vertex, Texel));
    DescribeInput<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeInput<Vertex>(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Look));
    DescribeInput<Vertex>(4, 1, GL_FLOAT, offsetof(Vertex, Depth));

    glGenVertexArrays(1, &_meshArray);
    glBindVertexArray(_meshArray);
    _meshIndexBuffer = BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    _meshVertexBuffer = BindNewBuffer(GL_ARRAY_BUFFER);
    DescribeInput<LitVertex>(0, 3, GL_FLOAT, offsetof(LitVertex, Position));
    DescribeInput<LitVertex>(1, 3, GL_FLOAT, offsetof(LitVertex, OutlineNormal));
    DescribeInput<LitVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(LitVertex, Shade));
    DescribeInput<LitVertex>(3, 1, GL_UNSIGNED_BYTE, offsetof(LitVertex, Fog));

    glBindVertexArray(_vertexArray);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CCW);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    glDeleteTextures(1, &_pages);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_meshVertexBuffer);
    glDeleteBuffers(1, &_meshIndexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteVertexArrays(1, &_meshArray);
}

void GlDevice::AllocatePages(int count) {
    // The storage made below has a fixed size, so another page count needs a new texture, and what
    // the old pages held is lost. On the first call the name is 0, which OpenGL ignores.
    glDeleteTextures(1, &_pages);
    glGenTextures(1, &_pages);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _pages);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, Atlas::PageSize, Atlas::PageSize, count);
    // The texture has a single level, while the default minifying filter expects mipmaps and would
    // leave it incomplete.
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D_ARRAY, filter, GL_LINEAR);
}

void GlDevice::Upload(int page, Vec2i corner, const Bitmap& bitmap) {
    // Writes to whichever texture array is bound, which is the one AllocatePages left bound.
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, corner.x, corner.y, page, bitmap.Size.x, bitmap.Size.y, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.Pixels.data());
}

void GlDevice::BeginFrame(Vec2i screenSize, Color background) {
    _screenSize = screenSize;
    glViewport(Origin.x, Origin.y, screenSize.x, screenSize.y);
    // Clearing obeys the scissor, so it is off here to reach the whole framebuffer, including the
    // part outside the screen's viewport.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    ClearTo(background);
    glEnable(GL_SCISSOR_TEST);
    // Forces UseQuads to run in full, so that the shader receives this frame's screen size.
    _isDrawingQuads = false;
    UseQuads();
}

void GlDevice::BeginView(const View& view, const Lighting& light) {
    Scissor(view.Viewport);
    if (view.ClearsBackground)
        ClearTo(view.Background);
    if (view.HasMeshes) {
        // Clearing depths obeys the depth mask, which UseQuads turns off; without this line the
        // old depths would remain. The scissor set above keeps the clear inside this view.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        Meshes().SetView(_screenSize, view, light);
        _isDrawingQuads = false;
    }
}

void GlDevice::UseQuads() {
    if (std::exchange(_isDrawingQuads, true))
        return;
    glBindVertexArray(_vertexArray);
    // Unlike the index buffer, the GL_ARRAY_BUFFER binding is not part of the vertex array, so it
    // is restored separately for the upload in Draw.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _shader.Use(_screenSize);
}

void GlDevice::Draw(std::span<const Vertex> vertices, const BatchState& state) {
    UseQuads();
    Scissor(state.Scissor);
    (state.IsBlended ? glEnable : glDisable)(GL_BLEND);
    (state.IsDepthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    // Four vertices make six indices, so 8 vertices draw 12. The span must hold whole quads, at
    // most MaxQuadsPerDraw of them.
    glDrawElements(GL_TRIANGLES, GLsizei(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

// Returns the number of draw calls made: 2 when an outline follows the faces, otherwise 1. The
// count in outlined is of indices from the start of the span, so 120 of 300 outlines the first 40
// triangles.
int GlDevice::DrawMeshes(std::span<const LitVertex> vertices, std::span<const std::uint32_t> indices, bool isBlended,
                         std::size_t outlined) {
    _isDrawingQuads = false;
    glBindVertexArray(_meshArray);
    glBindBuffer(GL_ARRAY_BUFFER, _meshVertexBuffer);
    Stream(GL_ARRAY_BUFFER, std::as_bytes(vertices), _meshVertexCapacity);
    Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), _meshIndexCapacity);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    const auto count = GLsizei(indices.size());
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    // Blended faces are tested against the depths but do not write them, so they never hide what
    // is drawn later.
    glDepthMask(isBlended ? GL_FALSE : GL_TRUE);
    glCullFace(GL_BACK);
    Meshes().UseLit();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    if (isBlended || outlined == 0)
        return 1;
    // The hull's inner side, pushed out along the outline normals, shows only where nothing in front covers it: after
    // the faces, the depths turn away most of it before it is shaded.
    glCullFace(GL_FRONT);
    Meshes().UseOutline();
    glDrawElements(GL_TRIANGLES, GLsizei(std::min(outlined, indices.size())), GL_UNSIGNED_INT, nullptr);
    return 2;
}

MeshShader& GlDevice::Meshes() {
    if (!_meshShader)
        _meshShader.emplace();
    return *_meshShader;
}

void GlDevice::Scissor(const Rect& rect) const {
    // Rectangles are relative to the screen, the scissor to the framebuffer: with Origin at (0,
    // 100), a corner at (10, 20) becomes (10, 120).
    const Vec2i corner = Origin + Vec2i(rect.Min), size = rect.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

} // namespace Engine
