/*
 * Times a road cell's spring to an approaching item. ReactToItem schedules a check shortly before
 * the landing, and Bounce plays only if the same run is still coming. Rest restores the pose after
 * a bounce, and Dispose does so at once.
 */
#include "games/road_duel/roads/RQSpringReaction.h"

#include "engine/tween/Tweens.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/roads/RQConveyorItem.h"

#include <algorithm>

namespace RQ {

RQSpringReaction::RQSpringReaction(Ref<Transform> spring)
    : _spring(std::move(spring)), _springStartPosition(_spring ? _spring->Position() : Vec3(0.f)) {}

RQSpringReaction::~RQSpringReaction() {
    _springSequence.Kill();
    _bounceSequence.Kill();
}

void RQSpringReaction::ReactToItem(RQConveyorItem& item, float arriveTime) {
    if (!_spring)
        return;
    // A new item takes the handle over; the spring's earlier bounce runs out on its own.
    const Ref<RQConveyorItem> watched(item);
    const int id = item.ID();
    const auto bounceIfStillComing = [this, watched, id] {
        if (watched && !watched->IsReleased() && watched->ID() == id)
            Bounce();
    };
    // The bounce starts one ascent early, so the spring is at its top as the item lands: an
    // arrival in 0.5 s gives a wait of 0.3 s. Arrivals within 0.2 s start it immediately.
    _springSequence = Sequence(Cell.Get()).Wait(std::max(arriveTime - _ascendTime, 0.f)).Call(bounceIfStillComing);
}

void RQSpringReaction::Bounce() {
    // The punch shrinks as the current scale grows: 0.8 at scale 1, nothing at 1.8.
    const Vec3 punch = Vec3(1.8f) - _spring->LocalScale();
    _bounceSequence =
        Sequence(Cell.Get())
            .Append(MoveYTo(_spring, _springStartPosition.y + _jumpAmount, _ascendTime).With(Ease::Linear))
            .Append(MoveYTo(_spring, _springStartPosition.y, _descendTime).With(Ease::Linear))
            .Join(PunchScale(_spring, punch, 0.2f, 10, 1.f));
    _bounceSequence.OnComplete([this] { Rest(); });
}

void RQSpringReaction::Rest() {
    if (!_spring)
        return;
    _spring->SetPosition(_springStartPosition);
    _spring->SetLocalRotation(NoRotation);
    _spring->SetLocalScale(1.f);
}

void RQSpringReaction::Dispose() {
    _springSequence.Kill();
    _bounceSequence.Kill();
    // The handle holds just the latest bounce, so tweens left from earlier ones are stopped here.
    // Rest comes last, or they could move the spring again.
    KillTweens(_spring);
    Rest();
}

} // namespace RQ
