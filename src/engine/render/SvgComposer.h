#pragma once

#include "engine/render/Palettes.h"
#include "engine/render/XmlElement.h"

namespace Engine {

/// Turns one sprite's file into plain SVG: drops what its variants do not ask for, fills in its variables and draws
/// in the files that it includes.
class SvgComposer {
public:
    explicit SvgComposer(std::string_view spriteName) : SvgComposer(spriteName, nullptr) {}

    XmlElement Compose();
    /// The file, as messages name it.
    std::string Source() const { return "content/" + _path; }

    /// The items of a list that is separated by spaces.
    static std::vector<std::string> Words(std::string_view list);

private:
    SvgComposer(std::string_view name, const SvgComposer* includer);

    void Resolve(XmlElement& element);
    /// Path data that a renderer would stop drawing at halfway is refused instead.
    void CheckShape(const XmlElement& element) const;
    bool IsKept(const XmlElement& element) const;
    bool AsksForAnyOf(std::string_view variants) const;
    void FillInVariables(std::string& value, const XmlElement& element) const;
    XmlElement Included(const XmlElement& element);
    [[noreturn]] void Fail(const XmlElement& element, std::string_view problem) const;

    std::string _path;
    std::vector<std::string> _variants;
    Palettes _palettes;
    int _depth = 0;
    int _includeCount = 0;
    /// Keeps apart the gradients of an includer and of the files it includes.
    std::string _idPrefix;
};

} // namespace Engine
