#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/collectibles/RQCollectibleConfig.h"
#include "games/road_duel/collectibles/RQRoadBonuses.h"

#include <memory>

namespace RQ {

class RQCell;
class RQCollectibleBase;

/// Drops power-ups on the board now and then, and runs the speed-ups and freezes of both teams, which the road items
/// read from `RQRoadBonuses`.
class RQCollectibleManager : public Component {
public:
    static constexpr int CoinIndex = 0;
    static constexpr int SpeedUpIndex = 1;
    static constexpr int FreezeIndex = 2;

    std::shared_ptr<const RQCollectibleConfig> _config = std::make_shared<RQCollectibleConfig>();
    /// The coin, the speed-up and the freeze, in that order.
    std::vector<Template<RQCollectibleBase>> _collectibleTemplates;
    Template<> _freezeParticle;
    Template<> _speedUpParticle;

    /// Also when the match tutorial ends.
    void Init();
    /// -1 lets the manager choose the kind by chance, or the cell at random.
    RQCollectibleBase& SpawnCollectible(int indexOverride = -1, int cellXOverride = -1, int cellZOverride = -1);
    /// The team whose road the effect is on.
    void ApplySpeedUp(RQTeam team);
    void ApplyFreeze(RQTeam team);
    /// Stops the drops and ends every running effect at once; power-ups on the board stay.
    void Dispose();

    /// 0 a coin, 1 a speed-up, 2 a freeze, for a pick in [0, 1].
    int KindFor(float pick) const;

protected:
    void OnDestroy() override;

private:
    Routine DropCollectibles();
    RQCell& RandomCell() const;
    void ShowEffect(const Template<>& effect) const;
    Tween& SpeedUpSequence(RQTeam team) {
        return team == RQTeam::Player ? _playerSpeedUpSequence : _enemySpeedUpSequence;
    }
    Tween& FreezeSequence(RQTeam team) { return team == RQTeam::Player ? _playerFreezeSequence : _enemyFreezeSequence; }

    RoutineHandle _collectibleSpawnRoutine;
    Tween _playerSpeedUpSequence;
    Tween _enemySpeedUpSequence;
    Tween _playerFreezeSequence;
    Tween _enemyFreezeSequence;
    bool _isSubscribed = false;
};

} // namespace RQ
