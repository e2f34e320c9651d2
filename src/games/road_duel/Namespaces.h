#pragma once

namespace Engine {}
namespace Drune {}
namespace Widgets {}

namespace RQ {
using namespace Engine;
using namespace Drune;
using namespace Widgets;
} // namespace RQ
