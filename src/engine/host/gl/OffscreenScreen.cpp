/*
 * Renders frames without a display and reads them back as bitmaps or PNG files. A hidden window
 * supplies the GL context, while the picture goes to a framebuffer whose storage follows the
 * host's screen size. `Capture` draws a frame, which builds the draw list, fits the storage, draws
 * and waits, and then copies the pixels out.
 */
#include "engine/host/gl/OffscreenScreen.h"

#include "engine/core/Host.h"
#include "engine/host/gl/SdlSurface.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fmt/format.h>

namespace Engine {
namespace {

[[noreturn]] void ThrowSdlError(std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

// OpenGL gives the bottom row first and a bitmap starts at the top, so rows are swapped in pairs.
// With 5 rows, 0 swaps with 4 and 1 with 3, and row 2 stays where it is.
Bitmap ReadPixels(Vec2i size) {
    Bitmap bitmap(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    return bitmap;
}

} // namespace

/// A context on a window that is never seen, with a framebuffer of any size to draw on.
class OffscreenScreen::Context {
public:
    Context() {
        if (SDL_VideoInit("offscreen") != 0)
            ThrowSdlError("There is no offscreen video driver");
        // SDL applies context attributes when it creates the window, so they are requested first.
        GlScreen::RequestContextAttributes(false);
        _window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        _gl = _window ? SDL_GL_CreateContext(_window) : nullptr;
        if (!_gl)
            ThrowSdlError("There is no offscreen OpenGL ES 3.0 context");
        BindNewFramebuffer();
    }

    ~Context() {
        // The reverse of the order of creation: the context needs its window, and the window needs
        // the video driver. The framebuffer and its renderbuffers go with the context.
        SDL_GL_DeleteContext(_gl);
        SDL_DestroyWindow(_window);
        SDL_VideoQuit();
    }

    /// The depths take as much memory as the pixels, and only frames with meshes use them: they come with the first.
    void Resize(Vec2i size, bool needsDepths) {
        // A new depth buffer has no storage yet, so its first use goes on to the allocation below
        // even when the size is unchanged.
        if (needsDepths && !_depths)
            AttachDepths();
        else if (_size == size)
            return;
        _size = size;
        // Once made, the depths follow every change of size, also for frames without meshes, so
        // that both attachments stay equally large.
        if (_depths) {
            glBindRenderbuffer(GL_RENDERBUFFER, _depths);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    }

private:
    void BindNewFramebuffer() {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &_pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
    }

    void AttachDepths() {
        glGenRenderbuffers(1, &_depths);
        glBindRenderbuffer(GL_RENDERBUFFER, _depths);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depths);
        _size = Vec2i(0);
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _gl = nullptr;
    GLuint _pixels = 0, _depths = 0;
    Vec2i _size{0};
};

// `_context` is declared before `_screen`, so GL is ready when the screen is made, and is still
// there when the screen is destroyed.
OffscreenScreen::OffscreenScreen(bool drawsMeshes) : _context(std::make_unique<Context>()), _screen(drawsMeshes) {}

// Defined here because `std::unique_ptr` needs the complete `Context` to delete it, and the header
// only declares it.
OffscreenScreen::~OffscreenScreen() = default;

void OffscreenScreen::DrawFrame() {
    _frame.Build();
    // The views are known only after `Build`, and the storage must fit before anything is drawn on
    // it.
    _context->Resize(Host::Current().ScreenSize(), std::ranges::any_of(_frame.Views, &View::HasMeshes));
    _screen.Draw(_frame);
    glFinish();
}

Bitmap OffscreenScreen::Capture() {
    DrawFrame();
    return ReadPixels(Host::Current().ScreenSize());
}

void OffscreenScreen::SavePng(const Bitmap& bitmap, const std::filesystem::path& png) {
    // The surface only lends the pixels to the encoder, which does not change them.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Size.x,
                                                                bitmap.Size.y, 32, bitmap.Size.x * int(sizeof(Pixel)),
                                                                SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), png.c_str()) != 0)
        ThrowSdlError(png.string() + " cannot be written");
}

} // namespace Engine
