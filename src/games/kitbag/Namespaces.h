#pragma once

namespace Engine {}
namespace Drune {}

namespace Kitbag {
using namespace Engine;
using namespace Drune;
} // namespace Kitbag
