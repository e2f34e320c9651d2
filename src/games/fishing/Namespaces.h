#pragma once

namespace Engine {}
namespace Drune {}
namespace Widgets {}

namespace _Fishing {
using namespace Engine;
using namespace Drune;
using namespace Widgets;
} // namespace _Fishing
