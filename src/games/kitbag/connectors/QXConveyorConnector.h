#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/connectors/QXBagCastleConnectorBase.h"

namespace Kitbag {

/// Soldiers ride a belt to the castle.
class QXConveyorConnector : public QXBagCastleConnectorBase {
public:
    /// From the bag to the castle.
    std::vector<Ref<Transform>> _conveyorPath;
    std::vector<Ref<SpriteRenderer>> _conveyorVisuals;
    /// Seconds from one point of the path to the next, however far apart they are.
    float _heroConveyorTravelDuration = 0.15f;
    float _conveyorVisualSpeed = 1.f;
    Vec3 _targetOffset{0.f, -1.f, -0.2f};

    void StartConveyorVisuals(bool start);

private:
    Sequence PlanTrip(QXSoldier& hero) override;
    void SetSceneryMoving(bool moving) override { StartConveyorVisuals(moving); }
};

} // namespace Kitbag
