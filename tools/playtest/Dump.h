#pragma once

#include "playtest/Stage.h"

namespace Playtest {

/// The scene's path, then its visible labels, buttons and touchable world objects. A rectangle is given as its bottom
/// left corner and its size.
std::string DumpScreen(Stage& stage);
std::string DumpStore(Stage& stage);
std::string DumpLog(Stage& stage, std::size_t lastLines = std::string::npos);

} // namespace Playtest
