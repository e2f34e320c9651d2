#pragma once

#include "engine/host/gl/MeshShader.h"
#include "engine/host/gl/SpriteShader.h"
#include "engine/render/GraphicsDevice.h"

#include <optional>

namespace Engine {

/// Draws on the current OpenGL ES 3 context, whose bindings it takes for its own. The atlas is one texture array.
class GlDevice : public GraphicsDevice {
public:
    /// Where in the framebuffer the screen's bottom left corner is.
    Vec2i Origin{0};

    /// The meshes' shader is built at once only for a game that draws meshes; otherwise when first needed.
    explicit GlDevice(bool drawsMeshes = true);
    ~GlDevice() override;

    void AllocatePages(int count) override;
    void Upload(int page, Vec2i corner, const Bitmap& bitmap) override;
    void BeginFrame(Vec2i screenSize, Color background) override;
    void BeginView(const View& view, const Lighting& light) override;
    void Draw(std::span<const Vertex> vertices, const BatchState& state) override;
    int DrawMeshes(std::span<const LitVertex> vertices, std::span<const std::uint32_t> indices, bool isBlended,
                   std::size_t outlined) override;

private:
    void Scissor(const Rect& rect) const;
    void UseQuads();
    MeshShader& Meshes();

    SpriteShader _shader;
    std::optional<MeshShader> _meshShader;
    Vec2i _screenSize{0};
    bool _isDrawingQuads = false;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _meshArray = 0;
    unsigned _meshVertexBuffer = 0;
    unsigned _meshIndexBuffer = 0;
    /// In bytes: what the mesh buffers' storage holds, which only grows.
    std::size_t _meshVertexCapacity = 0;
    std::size_t _meshIndexCapacity = 0;
    unsigned _pages = 0;
};

} // namespace Engine
