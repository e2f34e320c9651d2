/*
 * Gives an SDL surface a single owner, which frees it with `SDL_FreeSurface`.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace Engine {

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

} // namespace Engine
