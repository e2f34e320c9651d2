#pragma once

#include "engine/host/gl/SpriteShader.h"
#include "engine/render/GraphicsDevice.h"

namespace Engine {

/// Draws on the current OpenGL ES 3 context, whose bindings it takes for its own. The atlas is one texture array.
class GlDevice : public GraphicsDevice {
public:
    /// Where in the framebuffer the screen's bottom left corner is.
    Vec2i Origin{0};

    GlDevice();
    ~GlDevice() override;

    void AllocatePages(int count) override;
    void Upload(int page, Vec2i corner, const Bitmap& bitmap) override;
    void BeginFrame(Vec2i screenSize, const Rect& viewport, Color background) override;
    void Draw(std::span<const Vertex> vertices, const BatchState& state) override;

private:
    void Scissor(const Rect& rect) const;

    SpriteShader _shader;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _pages = 0;
};

} // namespace Engine
