#include "engine/host/gl/SvgRasteriser.h"

#include "engine/host/gl/SdlSurface.h"

#include <SDL_image.h>

namespace Engine {
namespace {

Pixel Premultiplied(Pixel pixel) {
    const auto scaled = [alpha = pixel.A](std::uint8_t value) { return std::uint8_t((value * alpha + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

Bitmap CopyPremultiplied(const SDL_Surface& surface, Vec2i size) {
    Bitmap bitmap;
    bitmap.Size = size;
    bitmap.Pixels.reserve(std::size_t(size.x * size.y));
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = static_cast<const Pixel*>(surface.pixels) + y * surface.pitch / int(sizeof(Pixel));
        bitmap.Pixels.insert(bitmap.Pixels.end(), row, row + size.x);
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
