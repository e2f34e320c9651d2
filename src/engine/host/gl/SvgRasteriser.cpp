#include "engine/host/gl/SvgRasteriser.h"

#include "engine/host/gl/SdlSurface.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace Engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [alpha = pixel.A](std::uint8_t value) { return std::uint8_t((value * alpha + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

/// Gives the system back the whole pages of the surface's rows before `end`, which are no longer read, so that a large
/// drawing is not held twice while it is copied. What is left of those rows reads as zeros; only its owner frees it.
void ReturnPagesBefore(const SDL_Surface& surface, const std::byte* end) {
    const auto pageSize = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = (std::uintptr_t(surface.pixels) + pageSize - 1) / pageSize * pageSize;
    const auto last = std::uintptr_t(end) / pageSize * pageSize;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

Bitmap CopyPremultiplied(const SDL_Surface& surface, Vec2i size) {
    constexpr int RowsBetweenReturns = 64;
    Bitmap bitmap;
    bitmap.Size = size;
    bitmap.Pixels.reserve(std::size_t(size.x * size.y));
    const auto* pixels = static_cast<const std::byte*>(surface.pixels);
    for (int y = 0; y < size.y; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(pixels + std::ptrdiff_t(y) * surface.pitch);
        bitmap.Pixels.insert(bitmap.Pixels.end(), row, row + size.x);
        if ((y + 1) % RowsBetweenReturns == 0)
            ReturnPagesBefore(surface, pixels + std::ptrdiff_t(y + 1) * surface.pitch);
    }
    for (Pixel& pixel : bitmap.Pixels)
        if (pixel.A < 255)
            pixel = Premultiplied(pixel);
    return bitmap;
}

} // namespace

Bitmap RasteriseSvg(std::string_view svg, Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const SdlSurface surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface)
        throw std::runtime_error(std::string("A drawing cannot be rasterised: ") + IMG_GetError());
    return CopyPremultiplied(*surface, glm::min(size, Vec2i(surface->w, surface->h)));
}

} // namespace Engine
