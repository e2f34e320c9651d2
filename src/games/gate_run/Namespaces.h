#pragma once

namespace Engine {}
namespace Drune {}
namespace Widgets {}

namespace VJ {
using namespace Engine;
using namespace Drune;
using namespace Widgets;
} // namespace VJ
