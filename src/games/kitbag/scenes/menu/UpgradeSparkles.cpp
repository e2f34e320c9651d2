/*
 * Gives an object a child with a particle system set up for a burst of 26 sparkles, and returns
 * that system so that the caller can play it.
 */
#include "games/kitbag/scenes/menu/UpgradeSparkles.h"

#include "widgets/Look.h"
#include "widgets/Spot.h"

namespace Kitbag {

ParticleSystem& AddUpgradeSparkles(SceneObject& parent) {
    // With playOnWake off, building the menu sets off no burst by itself.
    const ParticleSettings sparkles{.sprite = "kitbag/art/icons/sparkle",
                                    .burst = 26,
                                    .radius = 80.f,
                                    .lifetime = {0.5f, 0.9f},
                                    .speed = {350.f, 800.f},
                                    .size = {36.f, 76.f},
                                    .spin = {-200.f, 200.f},
                                    .drag = 3.f,
                                    .colors = {Palette::Gold, Colors::White},
                                    .playOnWake = false};
    return AddBox(parent, "Sparkles").Add<ParticleSystem>(sparkles);
}

} // namespace Kitbag
