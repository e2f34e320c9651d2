/*
 * Carries one item along its team's conveyor, cell by cell, with a way of moving set by the hero's
 * theme. Init readies the item and starts Move, which for each hop starts a tween, tells the
 * target cell's reaction when the item will land, and waits for the tween to end. Release resets
 * the run's state and gives the item back to its pool, from which Init can start it on a new run.
 */
#include "games/road_duel/roads/RQConveyorItem.h"

#include "engine/physics/ColliderBase.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "games/road_duel/collectibles/RQRoadBonuses.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/roads/RQConveyorItemPooler.h"
#include "games/road_duel/roads/RQConveyorManager.h"

#include <cmath>

namespace RQ {
namespace {

/// Magical items sink into a portal and rise out of the next one by this much.
constexpr float PortalDepth = 2.f;

bool Jumps(RQTheme theme) {
    return IsHeroTheme(theme) && theme != RQTheme::Magical;
}

} // namespace

void RQConveyorItem::Init(RQTeam team, RQConveyorManager& manager) {
    _conveyorManager = Ref(manager);
    _pooler = Ref(manager.Pooler(team));
    _conveyor = manager.Conveyor(team);
    _heroConfig = manager.HeroConfig(team);
    _jumpDurationPerDistance = _heroConfig->ItemJumpDurationPerDistance;
    // Each run gets a new id, which lets ReleaseRun tell this run from an earlier one of the same
    // pooled item.
    _id = _itemIndex++;
    Object().SetName("ConveyorItem " + std::to_string(_id));
    _isReleased = false;
    _team = team;
    _theme = _heroConfig->Theme;
    SetTriggerActive(true);
    RQThemeSelector::ShowTheme(Object(), _theme);
    Object().SetPosition(_conveyor.front()->ItemPoint->Position());
    _moveRoutine = StartRoutine(Move());
}

Routine RQConveyorItem::Move() {
    // With 20 cells and a GoalSize of 3 there are 17 hops, so the item stops on cell 17, the first
    // of the goal's three.
    const int hops = int(_conveyor.size()) - _conveyorManager->GoalSize;
    for (int i = 0; i < hops; ++i) {
        const RQCell& from = *_conveyor[i];
        RQCell& to = *_conveyor[i + 1];
        StartHop(from, to, i, HopDuration(from, to));
        // Noted before the wait, so that a Release in the middle of a hop can call off the right
        // cell's reaction.
        _currentReactCell = Ref(to);
        co_await CurrentJump;
    }
}

float RQConveyorItem::HopDuration(const RQCell& from, const RQCell& to) const {
    const float length = std::sqrt(ManhattanDistance(*from.Data, *to.Data));
    // Dividing means that a slow amount of 0.5 doubles the time. The result is fixed when the hop
    // starts, so a slow or bonus that changes midway counts from the next hop.
    return _jumpDurationPerDistance * length / _slowAmount / RQRoadBonuses::SpeedUp(_team) /
           RQRoadBonuses::Freeze(_team);
}

void RQConveyorItem::StartHop(const RQCell& from, const RQCell& to, int index, float duration) {
    const float length = std::sqrt(ManhattanDistance(*from.Data, *to.Data));
    const Vec3 target = to.ItemPoint->Position();
    const Ref<SceneObject> self(&Object());
    IRQCellReactBehaviour* reaction = to.ReactBehaviour.get();
    if (Jumps(_theme)) {
        CurrentJump = JumpTo(self, target, length * _jumpPowerPerDistance, 1, duration).With(Ease::Linear);
    } else if (_theme == RQTheme::Magical && index % 2 == 0) {
        // On even hops a Magical item only sinks where it is. The next, odd hop moves it across
        // while it is down, lifts it and then jumps.
        CurrentJump = MoveYTo(self, Object().Position().y - PortalDepth, duration).With(Ease::Linear);
    } else if (_theme == RQTheme::Magical) {
        const Vec3 start = from.ItemPoint->Position();
        // Keeps the sunken height and takes only x and z from the cell, so the rise below ends
        // where the sinking began.
        Object().SetPosition({start.x, Object().Position().y, start.z});
        CurrentJump = Sequence(this)
                          .Append(MoveYTo(self, Object().Position().y + PortalDepth, duration).With(Ease::Linear))
                          .Append(JumpTo(self, target, length * _jumpPowerPerDistance, 1, duration).With(Ease::Linear));
        // The rise and the jump each take the full duration, so a hop of 0.4 seconds lands after
        // 0.8, and the reaction must be told the sum.
        duration *= 2.f;
    } else {
        CurrentJump = {};
        return;
    }
    if (reaction)
        reaction->ReactToItem(*this, duration);
}

void RQConveyorItem::Release() {
    // A second call would hand the same item to the pool twice.
    if (_isReleased)
        return;
    _isHit = false;
    _isReleased = true;
    SetTriggerActive(false);
    _slowCount = 0;
    _slowAmount = 1.f;
    _moveRoutine.Stop();
    CurrentJump.Kill();
    AttackedSequence.Kill();
    if (_currentReactCell && _currentReactCell->ReactBehaviour)
        _currentReactCell->ReactBehaviour->Dispose();
    _currentReactCell = {};
    Object().SetLocalScale(1.f);
    // Comes last, because once the item is back in the pool it may be given a new run, which the
    // resets above would spoil.
    if (_pooler)
        _pooler->Release(Ref(this));
}

bool RQConveyorItem::ReleaseRun(int id) {
    // If run 7 has ended and the item now travels as run 12, a late call with 7 returns false and
    // leaves run 12 alone.
    if (_isReleased || _id != id)
        return false;
    Release();
    return true;
}

void RQConveyorItem::SetTriggerActive(bool active) {
    if (_trigger)
        _trigger->SetEnabled(active);
}

void RQConveyorItem::InflictSlow(bool slowed, float slowAmount) {
    _slowCount += slowed ? 1 : -1;
    // Slows are counted, so overlapping ones end only when the last is lifted. While some remain,
    // the amount of the latest call applies, even if that call lifted a slow.
    _slowAmount = _slowCount == 0 ? 1.f : slowAmount;
}

void RQConveyorItem::OnDestroy() {
    // Stops whatever still drives the item, without returning it to the pool as Release does.
    _moveRoutine.Stop();
    CurrentJump.Kill();
    AttackedSequence.Kill();
    MoveTowardsTowerTween.Kill();
    ScaleTowardsTowerTween.Kill();
}

} // namespace RQ
