/*
 * Runs a game in a desktop window, from launch to exit. The constructor opens the window on the
 * calling thread while another thread starts the game and prepares its first scene; the two meet
 * over the screen's size and again over the first pictures. `Run` then repeats one cycle: wait for
 * the beat, take events, and either step and draw a frame or sleep while minimised. Events reach
 * the game through the `Input` queue, or change the two flags that steer the loop.
 */
#include "engine/host/window/WindowedGame.h"

#include "engine/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/Heaps.h"
#include "engine/host/Threads.h"
#include "engine/host/gl/GlScreen.h"
#include "engine/host/window/FramePacer.h"
#include "engine/host/window/SystemHost.h"
#include "engine/host/window/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Fonts.h"

#include <SDL.h>

#include <csignal>
#include <future>

namespace Engine {

namespace {

/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr float LongestFrame = 1.f / 3.f;

struct SdlShutdown {
    ~SdlShutdown() { SDL_Quit(); }
};

/// Feeds a window's events to the application, and its frames to the window. SDL turns a finger into mouse events.
class WindowedGame {
public:
    WindowedGame(const GameDefinition& game, const std::filesystem::path& contentFolder);

    void Run(Sprite icon);

private:
    void OpenWindow(const GameDefinition& game, std::promise<Vec2i>& screen);
    void RunFrame(float seconds);
    void SleepWhileMinimised();
    void TakeEvents();
    void FitWindow();
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void OnButton(const SDL_MouseButtonEvent& event);
    void OnKey(const SDL_KeyboardEvent& event);

    // Members are destroyed in reverse, so SDL shuts down last, after the window, the screen and
    // the host. This holds too when the constructor throws halfway.
    SdlShutdown _sdl;
    SystemHost _host;
    std::optional<Window> _window;
    std::optional<GlScreen> _screen;
    std::optional<Application> _application;
    FramePacer _pacer;
    bool _isOpen = true;
    bool _isMinimised = false;
};

WindowedGame::WindowedGame(const GameDefinition& game, const std::filesystem::path& contentFolder)
    : _host(contentFolder, game.DataFolderName) {
    // Only the window and the shader need GL. The fonts, the store, the first scene and its art each take a while,
    // share nothing, and are under way while the window opens.
    const std::future<void> findingFonts = std::async(std::launch::async, Fonts::Preload);
    std::promise<Vec2i> screen;
    // The application and the game start at once; only the first scene waits for the screen's
    // size. An exception on this thread is kept in the future and thrown again by
    // `launching.get()`.
    std::future<Batcher::SlowPictures> launching =
        std::async(std::launch::async, [this, &game, screenSize = screen.get_future()]() mutable {
            _application.emplace(_host);
            game.Start();
            _host.SetScreenSize(screenSize.get());
            game.ShowFirstScene();
            return GlScreen::RasteriseFirstFrame();
        });
    OpenWindow(game, screen);
    // The screen needs the context that the window has just made. `Prepare` then waits for the
    // launch to end, so from here on only this thread touches the application.
    _screen.emplace(game.DrawsMeshes);
    _screen->Prepare(launching.get(), _window->GameArea().Size);
}

// The promise must be settled on every path. When this throws, the caller's `launching` is
// destroyed before `screen`, and its destructor waits for the thread, which would wait for the
// size for ever.
void WindowedGame::OpenWindow(const GameDefinition& game, std::promise<Vec2i>& screen) {
    Vec2i size;
    try {
        size = Window::StartVideo();
    } catch (...) {
        // The launch waits for the screen's size.
        screen.set_exception(std::current_exception());
        throw;
    }
    // Given before the window is created, so that the first scene can be prepared while it opens.
    screen.set_value(Letterbox::Fit(size).Size);
    _window.emplace(game.Title, size, game.DrawsMeshes);
}

void WindowedGame::Run(Sprite icon) {
    RunFrame(_pacer.WaitForFrame());
    // The icon can wait until the first picture is on screen.
    _window->SetIcon(icon);
    while (_isOpen) {
        const float seconds = _pacer.WaitForFrame();
        // Events come before the test, since they may minimise or restore the window.
        TakeEvents();
        if (_isMinimised)
            SleepWhileMinimised();
        else
            RunFrame(seconds);
    }
    _application->Quit();
}

void WindowedGame::RunFrame(float seconds) {
    // Measured anew each frame, so that a resized window is in force before the game steps and
    // draws.
    FitWindow();
    _host.Audio().FinishOpening();
    // A frame of 2 seconds steps the game by a third of a second, and hands the other 1.67 to
    // `SkipRealTime`.
    Time::SkipRealTime(std::max(seconds - LongestFrame, 0.f));
    _application->Step(std::min(seconds, LongestFrame));
    ReturnFreePagesNowAndThen();
    // When the step has changed the scene, nothing is drawn or presented, and the last picture
    // stays up until the next frame.
    if (Scenes::HasJustChanged())
        return;
    Guarded([this] { _screen->DrawFrame(); });
    _window->Present();
}

void WindowedGame::SleepWhileMinimised() {
    _application->SetPaused(true);
    // `SDL_WaitEvent` blocks, so a minimised game uses no processor time here. Being restored or
    // closed ends the loop, and so does an error from SDL.
    for (SDL_Event event; _isOpen && _isMinimised && SDL_WaitEvent(&event);)
        OnEvent(event);
    // This takes the time spent asleep off the pacer, so the next frame does not count it: after
    // ten minutes, some 600 seconds are skipped and the next frame is of ordinary length.
    Time::SkipRealTime(_pacer.WaitForFrame());
    if (_isOpen)
        _application->SetPaused(false);
}

void WindowedGame::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        OnEvent(event);
}

void WindowedGame::FitWindow() {
    const Letterbox area = _window->GameArea();
    _host.SetScreenSize(area.Size);
    _screen->SetOrigin(area.Origin);
}

void WindowedGame::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: _isOpen = false; break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: Input::QueuePointerMove(_window->ToScreen(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
    case SDL_MOUSEWHEEL: Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_KEYDOWN: OnKey(event.key); break;
    case SDL_TEXTINPUT: Input::QueueText(event.text.text); break;
    }
}

void WindowedGame::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _application->SetFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _application->SetFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _isMinimised = false; break;
    }
}

void WindowedGame::OnButton(const SDL_MouseButtonEvent& event) {
    using enum Input::PointerButton;
    // Further buttons, such as those on a mouse's side, are ignored.
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT && event.button != SDL_BUTTON_MIDDLE)
        return;
    const auto button = event.button == SDL_BUTTON_LEFT ? Left : event.button == SDL_BUTTON_RIGHT ? Right : Middle;
    const Vec2 position = _window->ToScreen(event.x, event.y);
    if (event.state == SDL_PRESSED)
        Input::QueuePointerDown(position, button);
    else
        Input::QueuePointerUp(position, button);
}

void WindowedGame::OnKey(const SDL_KeyboardEvent& event) {
    // A held key counts once, except Backspace, which goes on erasing. Repeated letters still
    // arrive as `SDL_TEXTINPUT`.
    if (!event.repeat || event.keysym.sym == SDLK_BACKSPACE)
        Input::QueueKey(SDL_GetKeyName(event.keysym.sym));
}

} // namespace

int PlayInWindow(const GameDefinition& game) {
    // A file that may grow no further is a failed commit, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    KeepHeapsSmall();
    int status = 0;
    try {
        // The game is a temporary, so it is gone, and SDL shut down, before an error is printed. A
        // missing content folder is reported in the same way.
        WindowedGame(game, RequireContentFolder()).Run(game.Icon);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s cannot run: %s\n", game.Title.c_str(), error.what());
        status = 1;
    }
    ExitingAlone();
    return status;
}

} // namespace Engine
