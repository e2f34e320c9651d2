/*
 * Pins the tutorial's arrow to its target's origin and destroys it when it is dismissed.
 */
#include "games/road_duel/tutorial/RQFTUEArrow.h"

#include "engine/scene/SceneObject.h"

namespace RQ {

void RQFTUEArrow::Init(ObjectRef target) {
    Object().SetParent(target, false);
    Object().SetLocalPosition(Vec3(0.f));
}

void RQFTUEArrow::Kill() {
    Destroy(Object());
}

} // namespace RQ
