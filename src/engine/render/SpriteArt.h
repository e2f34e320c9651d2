#pragma once

#include "engine/render/Picture.h"
#include "engine/render/SvgDocument.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

/// What all handles to one sprite share: its drawing, and a picture for each size at which it has been shown.
class SpriteArt {
public:
    static constexpr std::string_view WhiteName = "engine/white";
    static constexpr std::string_view SoftDotName = "engine/soft-dot";

    explicit SpriteArt(std::string name) : Name(std::move(name)) {}

    const SvgDocument& Document() const { return _document ? *_document : Load(); }
    bool IsBroken() const { return Document(), _isBroken; }
    /// A picture with at least about that many pixels to an SVG unit. Sizes go in steps of √2, so that a sprite whose
    /// scale is tweened needs few of them.
    const Picture& PictureFor(float scale) const;

    const std::string Name;

private:
    static constexpr int SmallestStep = -8;
    static constexpr int LargestStep = 8;

    const SvgDocument& Load() const;

    mutable std::optional<SvgDocument> _document;
    mutable bool _isBroken = false;
    mutable std::array<std::unique_ptr<Picture>, LargestStep - SmallestStep + 1> _pictures;
};

} // namespace Engine
