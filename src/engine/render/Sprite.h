#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Record;
class SpriteArt;

/// The edges of a nine-slice sprite that do not stretch.
struct SpriteBorder {
    float Left = 0.f, Top = 0.f, Right = 0.f, Bottom = 0.f;

    bool operator==(const SpriteBorder&) const = default;
};

/// A drawing by its name, "kitbag/art/weapons/Knife@level2" (see docs/art.md). As cheap to copy as a pointer. The file
/// is read when first needed; a missing or broken one is logged once and shows as a marker.
class Sprite {
public:
    static constexpr float CanvasUnitsPerSvgUnit = 2.f;

    /// No sprite, as is an empty name.
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    /// A plain white square, one world unit wide.
    static Sprite White();
    /// A white disc that fades out towards its rim, one world unit wide.
    static Sprite SoftDot();
    /// Every sprite that was named so far, by tables, scenes or code, in the order of their names.
    static std::vector<Sprite> Named();

    explicit operator bool() const { return _art != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The same drawing with one more variant.
    Sprite With(std::string_view variant) const;
    bool IsBroken() const;

    /// In SVG units.
    Vec2 Size() const;
    Vec2 WorldSize() const { return Size() / PixelsPerUnit(); }
    Vec2 CanvasSize() const { return Size() * CanvasUnitsPerSvgUnit; }
    /// SVG units to a world unit.
    float PixelsPerUnit() const;
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    /// In SVG units.
    SpriteBorder Border() const;
    bool HasBorder() const { return Border() != SpriteBorder{}; }
    /// A named point in world units from the pivot, y up; the pivot itself when there is no such point.
    Vec2 Point(std::string_view name) const;

    /// Stored as its name.
    void Transfer(Record& record);

    const SpriteArt& Art() const;

private:
    SpriteArt* _art = nullptr;
};

} // namespace Engine
