#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"

namespace Widgets {
using namespace Engine;

namespace Palette {
inline constexpr Color Ink = Label::Ink;
inline constexpr Color Panel = Color::Hex(0x3a3f66);
inline constexpr Color DarkPanel = Color::Hex(0x23264a);
inline constexpr Color Dimmer = Color::Hex(0x0e0d1f, 0.78f);
inline constexpr Color Player = Color::Hex(0x3f8cff);
inline constexpr Color Enemy = Color::Hex(0xf0524f);
inline constexpr Color Grey = Color::Hex(0xb9c4d8);
inline constexpr Color Green = Color::Hex(0x6fdc6a);
inline constexpr Color Blue = Color::Hex(0x55b6ff);
inline constexpr Color Purple = Color::Hex(0xc584ff);
inline constexpr Color Gold = Color::Hex(0xffc531);
inline constexpr Color Red = Color::Hex(0xff6b66);
/// For captions that stand back from the white text beside them.
inline constexpr Color Sky = Color::Hex(0x9fd8ff);
inline constexpr Color Cream = Color::Hex(0xf3ddb0);
} // namespace Palette

/// The colours in which buttons, ribbons, cards, tags and badges are drawn.
enum class Hue { Yellow, Green, Blue, Purple, Red, Grey, Slate };

/// Grey, green, blue, purple and gold for the ranks 0 to 4; ranks beyond those get the nearest.
Hue RarityHue(int rank);

/// The drawings of content/widgets.
Sprite Skin(std::string_view name);
Sprite Skin(std::string_view name, Hue hue);

struct LabelStyle {
    float Size = Label::DefaultFontSize;
    Color Tint = Colors::White;
    Vec2 Alignment = Anchor::Center;
    float Outline = Label::DefaultOutlineWidth;
    bool Wraps = true;

    constexpr LabelStyle Sized(float size) const { return With(&LabelStyle::Size, size); }
    constexpr LabelStyle Tinted(Color tint) const { return With(&LabelStyle::Tint, tint); }
    constexpr LabelStyle Aligned(Vec2 alignment) const { return With(&LabelStyle::Alignment, alignment); }
    constexpr LabelStyle Left() const { return Aligned(Anchor::Left); }
    constexpr LabelStyle Right() const { return Aligned(Anchor::Right); }
    constexpr LabelStyle OneLine() const { return With(&LabelStyle::Wraps, false); }

private:
    template <class T>
    constexpr LabelStyle With(T LabelStyle::*field, T value) const {
        LabelStyle style = *this;
        style.*field = value;
        return style;
    }
};

namespace Styles {
inline constexpr LabelStyle Banner{.Size = 104.f};
inline constexpr LabelStyle Title{.Size = 68.f};
inline constexpr LabelStyle Heading{.Size = 54.f};
inline constexpr LabelStyle Body{.Size = 42.f};
inline constexpr LabelStyle Small{.Size = 34.f};
inline constexpr LabelStyle Note{.Size = 36.f, .Tint = Palette::Sky};
inline constexpr LabelStyle Number{.Size = 46.f, .Wraps = false};
/// Dark and without an outline, for speech bubbles and other light grounds.
inline constexpr LabelStyle OnLight{.Size = 42.f, .Tint = Palette::Ink, .Outline = 0.f};
} // namespace Styles

} // namespace Widgets
