/*
 * Loads a sprite's drawing on first use and hands out pictures of it at stepped scales.
 * PictureFor() picks a step and makes its picture once; the pixels themselves come later, from
 * Rasterise(). Two built-in names are drawn from text held here, and a drawing that fails to load
 * is replaced by a marker.
 */
#include "engine/render/SpriteArt.h"

#include "engine/core/Log.h"
#include "engine/host/gl/SvgRasteriser.h"
#include "engine/render/Atlas.h"

namespace Engine {
namespace {

constexpr std::string_view WhiteSvg = R"(<svg viewBox="0 0 2 2" data-ppu="2">
    <rect x="-1" y="-1" width="4" height="4" fill="#fff"/></svg>)";

constexpr std::string_view SoftDotSvg = R"svg(<svg viewBox="0 0 32 32" data-ppu="32">
    <defs><radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="16" cy="16" r="15">
        <stop offset="0.45" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
    </radialGradient></defs>
    <circle cx="16" cy="16" r="15" fill="url(#fade)"/></svg>)svg";

constexpr std::string_view MarkerSvg = R"(<svg viewBox="0 0 40 40">
    <rect width="40" height="40" fill="#f0f"/><path d="M0 0h20v40h20V20H0z" fill="#000"/></svg>)";

/// A sprite may be shown this many steps larger than its picture before the next one is made.
constexpr float StepTolerance = 0.1f;

class SvgPicture : public Picture {
public:
    SvgPicture(const SvgDocument& document, float scale) : _document(document), _scale(scale) {}

    Bitmap Rasterise() const override {
        // The longer side is held to the atlas's limit, and a very thin drawing still gets one
        // pixel each way.
        const float largest = float(Atlas::LargestPicture) / std::max(_document.Size.x, _document.Size.y);
        const Vec2i pixels = glm::max(Vec2i(glm::round(_document.Size * std::min(_scale, largest))), 1);
        return RasteriseSvg(_document.ToText(pixels), pixels);
    }

private:
    // Lives in the SpriteArt that owns this picture, so it must not be replaced once a picture
    // exists.
    const SvgDocument& _document;
    float _scale;
};

} // namespace

const Picture& SpriteArt::PictureFor(float scale) const {
    // Scale 1 gives -0.1, which rounds up to step 0 and so scale 1; scale 1.5 gives about 1.07, so
    // step 2 and scale 2.
    const float exactStep = 2.f * std::log2(scale) - StepTolerance;
    // Limited before the cast, as an infinite float has no int value. Scale 0 gives minus infinity
    // and takes the smallest step.
    const int step = exactStep > SmallestStep ? int(std::ceil(std::min(exactStep, float(LargestStep)))) : SmallestStep;
    std::unique_ptr<Picture>& picture = _pictures[std::size_t(step - SmallestStep)];
    if (!picture)
        picture = std::make_unique<SvgPicture>(Document(), std::exp2(float(step) / 2.f));
    return *picture;
}

const SvgDocument& SpriteArt::Load() const {
    if (Name == WhiteName || Name == SoftDotName)
        return _document.emplace(SvgDocument::FromText(Name == WhiteName ? WhiteSvg : SoftDotSvg));
    try {
        return _document.emplace(SvgDocument::Load(Name));
    } catch (const std::runtime_error& error) {
        Log::Error("The sprite \"{}\" cannot be shown: {}", Name, error.what());
        _isBroken = true;
        // Storing the marker also keeps Document() from loading, and logging, again.
        return _document.emplace(SvgDocument::FromText(MarkerSvg));
    }
}

} // namespace Engine
