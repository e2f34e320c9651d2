#pragma once

#include "framework/resources/WorldInventoryHiddenVisualizer.h"

namespace Drune::ResourceSystem {

/// A hidden view of a build site: incoming units are thrown in, spinning, and land on the site.
class WorldInventoryConstructionVisualizer : public WorldInventoryHiddenVisualizer {
public:
    float maxScatterRadius = 1.5f;
    /// Degrees a second.
    float maxRotationSpeed = 360.f;

    Routine ResourceAnimation(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to, bool fixRotation,
                              Callback callback) override;
};

} // namespace Drune::ResourceSystem
