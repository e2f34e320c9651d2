#pragma once

#include "engine/core/OrderedMap.h"

#include <string>
#include <string_view>

namespace Engine {

/// The `palettes.json` files that a drawing sees, which give its variables their values by variant.
class Palettes {
public:
    /// These, then those from the top of the content down to the drawing's folder.
    Palettes AndThoseOf(std::string_view drawingPath) const;
    /// Of two variants the later wins, of two files the nearer. Null when none has the variable.
    const std::string* Find(const std::string& variable, const std::vector<std::string>& variants) const;

private:
    using File = OrderedMap<std::string, OrderedMap<std::string, std::string>>;

    static const File& FileIn(const std::string& folder);

    std::vector<const File*> _files;
};

} // namespace Engine
