#pragma once

#include "engine/host/window/Letterbox.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// The game's window with its OpenGL context. It opens at 9:16, as large as suits the desktop.
class Window {
public:
    /// Connects to the display, and returns the size in which a window would open. Throws when there is no display.
    static Vec2i StartVideo();
    /// After `StartVideo`. Throws when there is no OpenGL ES 3.
    Window(const std::string& title, Vec2i size, bool withDepths);

    void SetIcon(Sprite sprite);
    Letterbox GameArea() const;
    /// Where a pointer event falls on the game's screen.
    Vec2 ToScreen(int windowX, int windowY) const;
    void Present();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
