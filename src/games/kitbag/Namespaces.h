#pragma once

namespace Engine {}
namespace Drune {}
namespace Widgets {}

namespace Kitbag {
using namespace Engine;
using namespace Drune;
using namespace Widgets;
} // namespace Kitbag
