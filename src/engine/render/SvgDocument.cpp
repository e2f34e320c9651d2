/*
 * Holds a drawing as its root element plus the text of its children, and reads the sprite's
 * measures from the root's attributes. Load() sends a file through SvgComposer first, while
 * FromText() takes the text as it is. The constructor checks what it reads, so a document that
 * exists has a positive size and scale. ToText() joins the two parts again for a picture of a
 * given size.
 */
#include "engine/render/SvgDocument.h"

#include "engine/core/Format.h"
#include "engine/core/Record.h"
#include "engine/core/Strings.h"
#include "engine/render/SvgComposer.h"

#include <utility>

namespace Engine {

SvgDocument SvgDocument::Load(std::string_view spriteName) {
    SvgComposer composer(spriteName);
    return {composer.Compose(), composer.Source()};
}

SvgDocument SvgDocument::FromText(std::string_view text) {
    return {XmlElement::Parse(text, "SVG"), "SVG"};
}

SvgDocument::SvgDocument(XmlElement root, std::string source) : _root(std::move(root)), _source(std::move(source)) {
    // Takes the children out of the root, so that they are not kept twice and ToText() can write
    // the body in their place.
    for (const XmlElement& child : std::exchange(_root.Children, {}))
        child.WriteTo(_body);
    _body.shrink_to_fit();
    // The default has no size and fails the check below, so a drawing must state its viewBox.
    const std::vector<float> box = Numbers("viewBox", {0.f, 0.f, 0.f, 0.f});
    Size = {box[2], box[3]};
    Check(box[0] == 0.f && box[1] == 0.f && Size.x > 0.f && Size.y > 0.f, "viewBox must be \"0 0 WIDTH HEIGHT\"");
    // The centre unless given. It must be read before the points, which fall back to it.
    Pivot = PointOf("data-pivot", Size * 0.5f);
    PixelsPerUnit = Numbers("data-ppu", {PixelsPerUnit})[0];
    Check(PixelsPerUnit > 0.f, "data-ppu must be above 0");

    const std::vector<float> border = Numbers("data-border", {0.f, 0.f, 0.f, 0.f});
    // In the order left, top, right, bottom.
    Border = {border[0], border[1], border[2], border[3]};
    Check(Border.Left + Border.Right <= Size.x && Border.Top + Border.Bottom <= Size.y,
          "data-border is larger than the drawing");

    constexpr std::string_view PointPrefix = "data-point-";
    for (const auto& [name, value] : _root.Attributes)
        if (name.starts_with(PointPrefix))
            Points[name.substr(PointPrefix.size())] = PointOf(name, Pivot);
}

std::string SvgDocument::ToText(Vec2i pixels) const {
    // Works on a copy, so that one document can be written at many sizes.
    XmlElement root = _root;
    root.Attributes["width"] = std::to_string(pixels.x);
    root.Attributes["height"] = std::to_string(pixels.y);
    // Whole pixels rarely keep the proportions, and a strip left over would show as a seam between tiles.
    root.Attributes["preserveAspectRatio"] = "none";
    std::string text;
    root.WriteTo(text, _body);
    return text;
}

std::vector<std::string> SvgDocument::VariantEndings() const {
    // For "level1 level2|Enemy" the first axis gives "@level1" and "@level2", the second
    // "@level1@Enemy" and "@level2@Enemy". The empty ending to start from is also the result when
    // no variants are declared.
    std::vector<std::string> endings{""};
    for (const std::string& axis : Split(_root.Attribute("data-variants"), "|")) {
        std::vector<std::string> longer;
        for (const std::string& ending : endings)
            for (const std::string& variant : SvgComposer::Words(axis))
                longer.push_back(ending + '@' + variant);
        // An axis without words would otherwise wipe out the endings gathered so far.
        if (!longer.empty())
            endings = std::move(longer);
    }
    return endings;
}

std::vector<std::string> SvgDocument::DeclaredVariants() const {
    return SvgComposer::Words(ReplaceAll(_root.Attribute("data-variants"), "|", " "));
}

// A missing or blank attribute leaves the defaults, whose count is also the count that is
// required: data-border="4 4" fails, as it needs 4 numbers.
std::vector<float> SvgDocument::Numbers(const std::string& attribute, std::vector<float> defaults) const {
    const std::vector<std::string> words = SvgComposer::Words(_root.Attribute(attribute));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<float> number = ParseFloat(words[i]);
        Check(number && words.size() == defaults.size(),
              fmt::format("{} needs {} numbers", attribute, defaults.size()));
        defaults[i] = *number;
    }
    return defaults;
}

Vec2 SvgDocument::PointOf(const std::string& attribute, Vec2 otherwise) const {
    const std::vector<float> numbers = Numbers(attribute, {otherwise.x, otherwise.y});
    return {numbers[0], numbers[1]};
}

void SvgDocument::Check(bool condition, std::string_view problem) const {
    // The attributes read here belong to the root element, so its line is the one to name.
    if (!condition)
        throw RecordError(fmt::format("{}: line {}: {}", _source, _root.Line, problem));
}

} // namespace Engine
