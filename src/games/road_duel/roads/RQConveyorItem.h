#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/heroes/RQHeroConfig.h"

#include <memory>

namespace Engine {
class ColliderBase;
}

namespace RQ {

class RQCell;
class RQConveyorManager;
class RQConveyorItemPooler;

/// One item on a team's road, hopping cell by cell to its hero. Pooled: `ID` tells its successive runs apart, so
/// that whatever waits on an item can tell whether it is still the run it saw.
class RQConveyorItem : public Component {
public:
    /// What towers' ranges detect.
    Ref<ColliderBase> _trigger;
    /// Jump height per unit of hop length.
    float _jumpPowerPerDistance = 1.f;

    /// The running hop.
    Tween CurrentJump;
    /// Set by a tower that swallows the item.
    Sequence AttackedSequence;
    Tween MoveTowardsTowerTween;
    Tween ScaleTowardsTowerTween;

    void Init(RQTeam team, RQConveyorManager& manager);
    /// Back to the pool. A second call for the same run does nothing.
    void Release();
    /// Releases the item only while it is still on the run `id`, as a projectile that noted it must: the goal, another
    /// tower or a later run may have taken it meanwhile. True when this call released it, and its hit counts.
    bool ReleaseRun(int id);
    void StopMoveRoutine() { _moveRoutine.Stop(); }
    void SetTriggerActive(bool active);
    /// A slow tower's range was entered (`slowed`) or left. Leaving any range restores full speed.
    void InflictSlow(bool slowed, float slowAmount);

    bool IsReleased() const { return _isReleased; }
    int ID() const { return _id; }
    RQTeam Team() const { return _team; }
    RQTheme Theme() const { return _theme; }
    /// An attack tower has claimed the item; its projectile releases it.
    bool IsHit() const { return _isHit; }
    void SetIsHit(bool isHit) { _isHit = isHit; }
    float SlowAmount() const { return _slowAmount; }

protected:
    void OnDestroy() override;

private:
    Routine Move();
    float HopDuration(const RQCell& from, const RQCell& to) const;
    void StartHop(const RQCell& from, const RQCell& to, int index, float duration);

    std::vector<Ref<RQCell>> _conveyor;
    Ref<RQConveyorManager> _conveyorManager;
    Ref<RQConveyorItemPooler> _pooler;
    int _slowCount = 0;
    static inline int _itemIndex = 0;
    RoutineHandle _moveRoutine;
    float _slowAmount = 1.f;
    /// The cell the item is heading to, whose reaction is told when the item leaves early.
    Ref<RQCell> _currentReactCell;
    float _jumpDurationPerDistance = 0.5f;
    std::shared_ptr<RQHeroConfig> _heroConfig;
    bool _isReleased = true;
    int _id = -1;
    RQTeam _team = RQTeam::None;
    RQTheme _theme = RQTheme::None;
    bool _isHit = false;
};

} // namespace RQ
