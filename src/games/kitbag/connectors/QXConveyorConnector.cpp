/*
 * Moves a soldier along the belt's points in turn and scrolls the belt's texture while the scenery
 * is to move.
 */
#include "games/kitbag/connectors/QXConveyorConnector.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

void QXConveyorConnector::StartConveyorVisuals(bool start) {
    for (const Ref<SpriteRenderer>& belt : _conveyorVisuals)
        belt->OwnMaterial().SetFloat("_TextureScrollXSpeed", start ? _conveyorVisualSpeed : 0.f);
}

Sequence QXConveyorConnector::PlanTrip(QXSoldier& hero) {
    hero.Object().SetPosition(_conveyorPath.at(0)->Position() + _targetOffset);
    const Sequence trip(this);
    // The first point is the start, so four points make three moves, 0.45 s in all at 0.15 s each.
    for (std::size_t i = 1; i < _conveyorPath.size(); ++i) {
        const Vec3 point = _conveyorPath[i]->Position() + _targetOffset;
        trip.Append(MoveTo(hero, point, _heroConveyorTravelDuration).With(Ease::Linear));
    }
    return trip;
}

} // namespace Kitbag
