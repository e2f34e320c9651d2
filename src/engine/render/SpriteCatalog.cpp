#include "engine/render/SpriteCatalog.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteArt.h"

namespace Engine::SpriteCatalog {
namespace {

constexpr std::string_view Extension = ".svg";

bool IsBlank(Sprite sprite) {
    constexpr float ThumbnailSide = 64.f;
    const float scale = std::min(1.f, ThumbnailSide / std::min(sprite.Size().x, sprite.Size().y));
    const Bitmap bitmap = sprite.Art().PictureFor(scale).Rasterise();
    return std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.A == 0; });
}

} // namespace

std::vector<Sprite> List(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& path : Content::List(folder, Extension)) {
        const Sprite plain = path.substr(0, path.size() - Extension.size());
        for (const std::string& ending : plain.Art().Document().VariantEndings())
            sprites.emplace_back(plain.Name() + ending);
    }
    return sprites;
}

int CheckAll() {
    const std::vector<Sprite> sprites = List();
    for (Sprite sprite : sprites)
        if (IsBlank(sprite))
            Log::Error("The sprite \"{}\" is blank.", sprite.Name());
    return int(sprites.size());
}

} // namespace Engine::SpriteCatalog
