/*
 * Lists the drawings of the content folder with their variants and checks sprites by loading and
 * rasterising them. List() makes a handle for each name, which also enters it among the named
 * sprites. CheckNamed() therefore subtracts the catalogue from Sprite::Named() and checks what is
 * left, while CheckAll() goes through the catalogue itself.
 */
#include "engine/render/SpriteCatalog.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteArt.h"

#include <set>

namespace Engine::SpriteCatalog {
namespace {

constexpr std::string_view Extension = ".svg";

bool IsBlank(Sprite sprite) {
    constexpr float ThumbnailSide = 64.f;
    // Brings the shorter side to about 64 pixels, but never enlarges: a 256 by 128 drawing is
    // tested at scale 0.5, a 32 by 32 one at scale 1.
    const float scale = std::min(1.f, ThumbnailSide / std::min(sprite.Size().x, sprite.Size().y));
    const Bitmap bitmap = sprite.Art().PictureFor(scale).Rasterise();
    return std::ranges::all_of(bitmap.Pixels, [](Pixel pixel) { return pixel.A == 0; });
}

/// Read without naming the plain sprite, which may draw nothing without its variants. A broken drawing is listed
/// plain, so that loading it reports the fault.
std::vector<std::string> VariantEndingsOf(const std::string& plainName) {
    try {
        return SvgDocument::Load(plainName).VariantEndings();
    } catch (const std::runtime_error&) {
        return {""};
    }
}

bool IsBuiltIn(const Sprite& sprite) {
    return sprite == Sprite::White() || sprite == Sprite::SoftDot();
}

/// Those that the drawing's `data-variants` do not offer.
std::vector<std::string> UnknownVariants(const Sprite& sprite) {
    const std::vector<std::string> known = sprite.Art().Document().DeclaredVariants();
    std::vector<std::string> variants = Split(sprite.Name(), "@");
    // The first part is the path, not a variant. For "Knife@level2@gold" with only level2
    // declared, gold is what remains.
    variants.erase(variants.begin());
    std::erase_if(variants, [&known](const std::string& variant) { return std::ranges::count(known, variant) > 0; });
    return variants;
}

void Check(const Sprite& sprite) {
    if (sprite.IsBroken())
        return; // As it was loaded, it was reported.
    for (const std::string& variant : UnknownVariants(sprite))
        Log::Error("The sprite \"{}\" asks for the variant \"{}\", which its drawing does not have.", sprite.Name(),
                   variant);
    if (IsBlank(sprite))
        Log::Error("The sprite \"{}\" is blank.", sprite.Name());
}

} // namespace

std::vector<Sprite> List(std::string_view folder) {
    std::vector<Sprite> sprites;
    for (const std::string& path : Content::List(folder, Extension)) {
        const std::string plain = path.substr(0, path.size() - Extension.size());
        for (const std::string& ending : VariantEndingsOf(plain))
            sprites.emplace_back(plain + ending);
    }
    return sprites;
}

int CheckNamed() {
    // Names are compared as text. List() writes variants in the order of their axes, so a name
    // with the same variants in another order, or with an axis left out, counts as not listed and
    // is checked.
    std::set<std::string, std::less<>> listed;
    for (const Sprite& sprite : List())
        listed.insert(sprite.Name());
    int count = 0;
    // Named() returns a copy, so handles made during the loop cannot disturb it. The built-in
    // sprites have no file and are passed over.
    for (const Sprite& sprite : Sprite::Named())
        if (!IsBuiltIn(sprite) && !listed.contains(sprite.Name())) {
            Check(sprite);
            ++count;
        }
    return count;
}

int CheckAll() {
    const std::vector<Sprite> sprites = List();
    // A broken sprite is logged as it loads, and its marker is opaque, so it is not reported as
    // blank too.
    for (Sprite sprite : sprites)
        if (IsBlank(sprite))
            Log::Error("The sprite \"{}\" is blank.", sprite.Name());
    return int(sprites.size());
}

} // namespace Engine::SpriteCatalog
