#include "engine/host/gl/SvgRasteriser.h"

#include "engine/core/Log.h"
#include "engine/host/gl/SdlSurface.h"

#include <SDL_image.h>

namespace Engine {
namespace {

constexpr Pixel Magenta{255, 0, 255, 255};

void CopyPremultiplied(const Pixel* from, int count, Pixel* to) {
    for (const Pixel* end = from + count; from != end; ++from, ++to) {
        const int alpha = from->A;
        *to = {std::uint8_t((from->R * alpha + 127) / 255), std::uint8_t((from->G * alpha + 127) / 255),
               std::uint8_t((from->B * alpha + 127) / 255), from->A};
    }
}

} // namespace

Bitmap RasteriseSvg(std::string_view svg, Vec2i size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    const SdlSurface surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    if (!surface) {
        Log::WriteOnce(LogLevel::Error, fmt::format("A drawing cannot be rasterised: {}", IMG_GetError()));
        return Bitmap(size, Magenta);
    }
    Bitmap bitmap(glm::min(size, Vec2i(surface->w, surface->h)));
    for (int y = 0; y < bitmap.Size.y; ++y)
        CopyPremultiplied(static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / int(sizeof(Pixel)),
                          bitmap.Size.x, &bitmap.At(0, y));
    return bitmap;
}

} // namespace Engine
