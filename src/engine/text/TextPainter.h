#pragma once

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"

namespace Engine {

/// Paints a laid-out text with glyph pictures that suit its size on the screen.
class TextPainter {
public:
    TextPainter(Painter& painter, const TextLayout& layout, const Material* look)
        : _painter(painter), _layout(layout), _look(look) {}

    /// The outline, `width` ems thick, with its drop edge.
    void PaintOutline(float width, Color color) const;
    /// The letters and the inline sprites.
    void PaintFace(Color tint) const;

private:
    void PaintGlyph(const PlacedGlyph& glyph, float outlineWidth, Color color) const;

    Painter& _painter;
    const TextLayout& _layout;
    const Material* _look;
};

} // namespace Engine
