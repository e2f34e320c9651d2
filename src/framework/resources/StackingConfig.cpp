/*
 * Registers the shared stacking settings, whose ElevationChange curve runs 0, 1, 0, so a flight is
 * highest halfway and ends with no added height.
 */
#include "framework/resources/StackingConfig.h"

#include "engine/assets/Assets.h"

namespace Drune::ResourceSystem {

void StackingConfig::RegisterDefault() {
    Assets::Register<StackingConfig>(std::string(DefaultPath), [] {
        return StackingConfig{
            .StackLeanCurve = Curve::Smooth({{0.f, 0.f}, {1.f, 1.f}}),
            .ElevationChange = Curve::Smooth({{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}}),
            .MoveCurve = Curve::Smooth({{0.f, 0.f}, {1.f, 1.f}}),
        };
    });
}

} // namespace Drune::ResourceSystem
