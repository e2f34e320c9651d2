/*
 * Turns an object by multiplying a world-space rotation in front of its own, renormalised so that
 * rounding cannot build up.
 */
#include "framework/utils/SimpleRotate.h"

#include "engine/core/Random.h"

namespace Drune {

void SimpleRotate::OnWake() {
    if (_randomizeStartRotation)
        Turn(Random::Cosmetic().Range(0.f, 360.f));
}

void SimpleRotate::Turn(float degrees) {
    Object().SetRotation(glm::normalize(AngleAxis(degrees, rotateAxis) * Object().Rotation()));
}

} // namespace Drune
