#pragma once

namespace Engine {}
namespace Drune {}
namespace Drune::ResourceSystem {}
namespace Widgets {}

namespace Yard {
using namespace Engine;
using namespace Drune;
using namespace Drune::ResourceSystem;
using namespace Widgets;
} // namespace Yard
