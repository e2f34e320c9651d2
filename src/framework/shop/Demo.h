#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// The smallest listener of a shop: it logs what is bought. Space opens the shop, and A closes it.
class Demo : public Component {
private:
    void OnStart() override;
    void OnFrame() override;
};

} // namespace Drune
