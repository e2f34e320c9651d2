/*
 * Reads a sprite's file as XML and resolves it from the root down into one tree. At each element
 * Resolve() fills in variables, prefixes ids, checks shapes and drops unwanted children before it
 * descends. An include is composed by a composer of its own, which inherits the variants and
 * palettes of its includer, and is added as a group. Faults are thrown with the file and line at
 * which they were found.
 */
#include "engine/render/SvgComposer.h"

#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/render/SvgPathData.h"

#include <fmt/format.h>

#include <filesystem>

namespace Engine {
namespace {

constexpr int MaxIncludeDepth = 8;

// Ids and the references to them must change alike: with prefix "i1-", the id "fade" becomes
// "i1-fade" and "url(#fade)" becomes "url(#i1-fade)".
void PrefixIds(const std::string& attribute, std::string& value, const std::string& prefix) {
    if (attribute == "id")
        value.insert(0, prefix);
    else if (attribute.ends_with("href"))
        value = ReplaceAll(value, "#", '#' + prefix);
    else
        value = ReplaceAll(value, "url(#", "url(#" + prefix);
}

} // namespace

SvgComposer::SvgComposer(std::string_view name, const SvgComposer* includer) {
    const std::vector<std::string> parts = Split(name, "@");
    std::filesystem::path file = parts.front() + ".svg";
    if (includer) {
        // An included name is relative to the folder of the file that includes it.
        file = std::filesystem::path(includer->_path).parent_path() / file;
        _variants = includer->_variants;
        _palettes = includer->_palettes;
        _depth = includer->_depth + 1;
        // The count was raised just before, so the first include of the outermost file gets "i1-"
        // and an include inside that one "i1-i1-". The outermost file keeps its ids.
        _idPrefix = fmt::format("{}i{}-", includer->_idPrefix, includer->_includeCount);
    }
    _path = file.lexically_normal().generic_string();
    _variants.insert(_variants.end(), parts.begin() + 1, parts.end());
    _palettes = _palettes.AndThoseOf(_path);
}

XmlElement SvgComposer::Compose() {
    XmlElement root = XmlElement::Parse(Content::ReadText(_path), Source());
    Resolve(root);
    return root;
}

std::vector<std::string> SvgComposer::Words(std::string_view list) {
    std::vector<std::string> words = Split(list, " ");
    std::erase(words, "");
    return words;
}

void SvgComposer::Resolve(XmlElement& element) {
    for (auto& [name, value] : element.Attributes) {
        FillInVariables(value, element);
        if (!_idPrefix.empty())
            PrefixIds(name, value, _idPrefix);
    }
    // Comes after the variables, since they may supply the path data.
    CheckShape(element);
    // Dropped before they are resolved, so an unknown variable or bad path in an unwanted variant
    // raises no fault. Conditions are thus read before variables in them are filled in.
    std::erase_if(element.Children, [this](const XmlElement& child) { return !IsKept(child); });
    for (XmlElement& child : element.Children)
        Resolve(child);
    if (element.Attributes.Contains("data-include"))
        element.Children.push_back(Included(element));
}

bool SvgComposer::IsKept(const XmlElement& element) const {
    const std::string_view when = element.Attribute("data-when");
    // One matching word is enough, and data-unless wins over data-when. An element without either
    // is kept.
    return (when.empty() || AsksForAnyOf(when)) && !AsksForAnyOf(element.Attribute("data-unless"));
}

bool SvgComposer::AsksForAnyOf(std::string_view variants) const {
    return std::ranges::find_first_of(_variants, Words(variants)) != _variants.end();
}

void SvgComposer::FillInVariables(std::string& value, const XmlElement& element) const {
    constexpr std::string_view Opening = "var(--";
    // From the right, so that a variable in another's fallback is filled in first.
    for (std::size_t start = value.rfind(Opening); start != std::string::npos;) {
        const std::size_t inside = start + Opening.size(), end = value.find(')', inside);
        if (end == std::string::npos)
            Fail(element, "a variable lacks its closing bracket");
        // Equals the end when there is no comma before the bracket, which means no fallback.
        // "var(--a,)" does have one, an empty text.
        const std::size_t nameEnd = std::min(value.find(',', inside), end);
        const std::string name(Trim(value.substr(inside, nameEnd - inside)));
        const std::string* found = _palettes.Find(name, _variants);
        if (!found && nameEnd == end)
            Fail(element, fmt::format("\"{}\" is in no palette and has no fallback", name));
        value.replace(start, end + 1 - start,
                      found ? *found : std::string(Trim(value.substr(nameEnd + 1, end - nameEnd - 1))));
        // At 0 the search must stop, as start - 1 would wrap round and search the whole text
        // again.
        start = start == 0 ? std::string::npos : value.rfind(Opening, start - 1);
    }
}

XmlElement SvgComposer::Included(const XmlElement& element) {
    // Eight nested includes are allowed. A file that includes itself ends here instead of
    // recursing without end.
    if (_depth == MaxIncludeDepth)
        Fail(element, "the includes go round in a circle");
    ++_includeCount;
    XmlElement group = SvgComposer(element.Attribute("data-include"), this).Compose();
    group.Name = "g";
    return group;
}

void SvgComposer::CheckShape(const XmlElement& element) const {
    std::optional<std::string> fault;
    if (element.Name == "path")
        fault = SvgPathData::FindFault(element.Attribute("d"));
    else if (element.Name == "polygon" || element.Name == "polyline")
        fault = SvgPathData::FindFaultInPoints(element.Attribute("points"));
    if (fault)
        Fail(element, *fault);
}

void SvgComposer::Fail(const XmlElement& element, std::string_view problem) const {
    throw RecordError(fmt::format("{}: line {}: {}", Source(), element.Line, problem));
}

} // namespace Engine
