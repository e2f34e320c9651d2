#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/XmlElement.h"

namespace Engine {

/// A drawing with its variants chosen, its variables filled in and its includes resolved (see docs/art.md). Lengths
/// are SVG units and y points down. Faults throw `RecordError`, naming the file and the line.
class SvgDocument {
public:
    static SvgDocument Load(std::string_view spriteName);
    /// From SVG that needs no resolving.
    static SvgDocument FromText(std::string_view text);

    /// Plain SVG that fills a picture of that size.
    std::string ToText(Vec2i pixels) const;
    /// Every combination of the declared variants, as endings of a sprite's name: "@level1@Enemy".
    std::vector<std::string> VariantEndings() const;
    /// The variants of all axes.
    std::vector<std::string> DeclaredVariants() const;

    Vec2 Size{0.f};
    Vec2 Pivot{0.f};
    float PixelsPerUnit = 20.f;
    SpriteBorder Border;
    OrderedMap<std::string, Vec2> Points;

private:
    SvgDocument(XmlElement root, std::string source);

    std::vector<float> Numbers(const std::string& attribute, std::vector<float> defaults) const;
    Vec2 PointOf(const std::string& attribute, Vec2 otherwise) const;
    void Check(bool condition, std::string_view problem) const;

    /// The outermost element without its children, which are kept as the text they are written to: a drawing is
    /// kept for as long as the game runs, and as a tree it would take several times the memory of its text.
    XmlElement _root;
    std::string _body;
    std::string _source;
};

} // namespace Engine
