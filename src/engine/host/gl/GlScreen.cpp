/*
 * Ties a GlDevice, a Batcher and a reusable DrawList into one screen. DrawFrame builds the list
 * and hands it to the batcher, which draws through the device.
 */
#include "engine/host/gl/GlScreen.h"

#include "engine/host/gl/GlDevice.h"
#include "engine/render/Batcher.h"

#include <SDL_video.h>

namespace Engine {

// Batches holds on to Device, so Device must be declared first: it is then built before the
// batcher and destroyed after it.
struct GlScreen::Parts {
    explicit Parts(bool drawsMeshes) : Device(drawsMeshes) {}

    GlDevice Device;
    Batcher Batches{Device};
    DrawList Frame;
};

void GlScreen::RequestContextAttributes(bool withDepths) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // SDL takes these sizes as minimums, so the context may come with more bits.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepths ? 24 : 0);
}

GlScreen::GlScreen(bool drawsMeshes) : _parts(std::make_unique<Parts>(drawsMeshes)) {}

// Defaulted here because the unique_ptr can delete Parts only where the type is complete.
GlScreen::~GlScreen() = default;

Batcher::SlowPictures GlScreen::RasteriseFirstFrame() {
    DrawList list;
    list.Build();
    return Batcher::RasteriseAhead(list);
}

void GlScreen::Prepare(Batcher::SlowPictures pictures, Vec2i screenSize) {
    _parts->Batches.Prepare(std::move(pictures), screenSize);
}

void GlScreen::SetOrigin(Vec2i origin) {
    _parts->Device.Origin = origin;
}

void GlScreen::DrawFrame() {
    _parts->Frame.Build();
    Draw(_parts->Frame);
}

void GlScreen::Draw(const DrawList& list) {
    _parts->Batches.Draw(list);
}

int GlScreen::DrawCallCount() const {
    return _parts->Batches.DrawCallCount();
}

} // namespace Engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Once unloaded, all that its statics held would count as leaked, by no name.
extern "C" int dlclose(void*) noexcept {
    // Zero reports success, so callers carry on as if the library had been unloaded.
    return 0;
}
#endif
