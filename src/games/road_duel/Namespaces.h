#pragma once

namespace Engine {}
namespace Widgets {}

namespace RQ {
using namespace Engine;
using namespace Widgets;
} // namespace RQ
