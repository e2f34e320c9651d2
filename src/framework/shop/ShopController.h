#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// Runs the shop.
class ShopController : public Component {
public:
    /// True once the shop has read its configuration.
    static inline bool Initialized = false;

    static void SnapViewToCurrencySection(int /*currency*/) {}
};

} // namespace Drune
