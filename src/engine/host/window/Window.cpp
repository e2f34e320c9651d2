#include "engine/host/window/Window.h"

#include "engine/core/Log.h"
#include "engine/host/gl/GlScreen.h"
#include "engine/host/window/GlDriver.h"
#include "engine/render/SpriteArt.h"

#include <SDL.h>

namespace Engine {

namespace {

constexpr float ShareOfDesktopHeight = 0.9f;

void InitVideo() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Starting the events loads the libraries that SDL needs besides the display's. The GL driver is loaded beside the
    // connection to the display, once nothing else is loading: a library being loaded holds up the loading of any
    // other, and the start of a thread.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    const std::future<void> loadingDriver = StartLoadingGlDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display: {}", SDL_GetError()));
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display");
}

Vec2i SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::min(int(float(desktop.h) * ShareOfDesktopHeight) / 16, desktop.w / 9);
    return Vec2i(9, 16) * unit;
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size, bool withDepths) {
    GlScreen::RequestContextAttributes(withDepths);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Vec2i Window::StartVideo() {
    InitVideo();
    return SizeForDesktop();
}

Window::Window(const std::string& title, Vec2i size, bool withDepths)
    : _window(OpenWindow(title, size, withDepths), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context)
        throw std::runtime_error(fmt::format("no window with OpenGL ES 3 could be opened: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(Sprite sprite) {
    Bitmap bitmap = sprite.Art().PictureFor(1.f).Rasterise();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.Pixels.data(), bitmap.Size.x, bitmap.Size.y, 32,
                                                           bitmap.Size.x * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

Letterbox Window::GameArea() const {
    Vec2i pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return Letterbox::Fit(pixels);
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
    Vec2i points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    const Letterbox area = GameArea();
    const float pixelsPerPoint = float(area.Size.y) / float(std::max(points.y, 1));
    return area.ToScreen((Vec2(windowX, windowY) + 0.5f) * pixelsPerPoint);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine
