#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Engine {

/// An element with its attributes and children. Text between elements is not kept.
struct XmlElement {
    /// Throws `RecordError`, naming `source` and the line.
    static XmlElement Parse(std::string_view text, std::string_view source);

    /// Empty when absent.
    std::string_view Attribute(const std::string& name) const;
    /// Appends the element as text; `children` is written after the children it has.
    void WriteTo(std::string& text, std::string_view children = {}) const;

    std::string Name;
    int Line = 0;
    OrderedMap<std::string, std::string> Attributes;
    std::vector<XmlElement> Children;
};

} // namespace Engine
