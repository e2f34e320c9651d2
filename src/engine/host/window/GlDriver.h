#pragma once

#include <future>

namespace Engine {

/// Maps and links the OpenGL libraries that opening a window will load, on a thread of its own, while the display is
/// being connected to: the largest of them, the driver with its code generator, takes tens of milliseconds to link.
/// Opening the window then finds them loaded. Nothing is reported: a library that cannot be loaded here is missed
/// again, and explained, when the window opens.
std::future<void> StartLoadingGlDriver();

} // namespace Engine
