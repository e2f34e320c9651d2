#pragma once

#include "engine/host/gl/GlScreen.h"

#include <filesystem>

namespace Engine {

/// The real renderer without a display. Make it after any fork, and keep it for as long as pictures are wanted.
/// Failures throw `std::runtime_error`.
class OffscreenScreen {
public:
    /// See `GlScreen` for the meshes.
    explicit OffscreenScreen(bool drawsMeshes = true);
    ~OffscreenScreen();

    /// Draws the running scenes at the host's screen size, and waits until the picture is done.
    void DrawFrame();
    Bitmap Capture();
    void SaveScreenshot(const std::filesystem::path& png) { SavePng(Capture(), png); }
    int DrawCallCount() const { return _screen.DrawCallCount(); }

    static void SavePng(const Bitmap& bitmap, const std::filesystem::path& png);

private:
    class Context;

    std::unique_ptr<Context> _context;
    GlScreen _screen;
    DrawList _frame;
};

} // namespace Engine
