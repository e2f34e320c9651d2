#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/roads/IRQCellReactBehaviour.h"

namespace RQ {

/// A road cell whose spring bounces as an item lands.
class RQSpringReaction : public IRQCellReactBehaviour {
public:
    static constexpr float _ascendTime = 0.2f;
    static constexpr float _descendTime = 0.3f;
    static constexpr float _jumpAmount = 1.f;

    explicit RQSpringReaction(Engine::Ref<Engine::Transform> spring);
    ~RQSpringReaction() override;
    RQSpringReaction(const RQSpringReaction&) = delete;
    RQSpringReaction& operator=(const RQSpringReaction&) = delete;

    void ReactToItem(RQConveyorItem& item, float arriveTime) override;
    /// Snaps the spring back to rest.
    void Dispose() override;

private:
    void Bounce();
    void Rest();

    Engine::Ref<Engine::Transform> _spring;
    /// The wait until the item lands, then the check that it still comes.
    Engine::Sequence _springSequence;
    Engine::Sequence _bounceSequence;
    Engine::Vec3 _springStartPosition;
};

} // namespace RQ
