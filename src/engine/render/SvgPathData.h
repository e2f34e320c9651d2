#pragma once

#include <optional>
#include <string>
#include <string_view>

/// SVG renderers draw path data up to its first fault and silently drop the rest, so faults are found before that.
namespace Engine::SvgPathData {

/// What is wrong with the `d` of a path, and where; none when it is sound.
std::optional<std::string> FindFault(std::string_view data);
/// The same for the `points` of a polygon or polyline.
std::optional<std::string> FindFaultInPoints(std::string_view points);

} // namespace Engine::SvgPathData
