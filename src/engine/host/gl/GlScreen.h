#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace Engine {

/// Draws frames on the OpenGL ES 3 context that is current, and that must outlive it.
class GlScreen {
public:
    /// Asks SDL for the right kind of context, with a depth buffer or without. Call it before making the window.
    static void RequestContextAttributes(bool withDepths = true);

    /// Throws `std::runtime_error` when the context cannot do what is needed. A screen that shows no meshes leaves
    /// their shader to be built when first needed.
    explicit GlScreen(bool drawsMeshes = true);
    ~GlScreen();

    /// Rasterises the drawings of the running scenes at the host's screen size, as far as `Batcher::RasteriseAhead`
    /// does. It needs no context, so a first frame's art can be made before the window opens.
    static Batcher::SlowPictures RasteriseFirstFrame();
    /// Takes over the drawings begun, and makes room in the atlas for a screen of that size before the first frame.
    void Prepare(Batcher::SlowPictures pictures, Vec2i screenSize);

    /// Where in the window the bottom left corner of the frame goes. The rest of the window is black.
    void SetOrigin(Vec2i origin);
    /// Draws the running scenes at the host's screen size. Swapping buffers is the caller's move.
    void DrawFrame();
    void Draw(const DrawList& list);
    /// Of the last frame.
    int DrawCallCount() const;

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};

} // namespace Engine
