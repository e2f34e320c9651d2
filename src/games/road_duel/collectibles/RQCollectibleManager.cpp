/*
 * Times the drops, picks each power-up's kind and cell, and turns a collected one into a temporary
 * change to a team's road. Init starts a routine that waits and spawns in turn; collected
 * speed-ups and freezes come back through ApplySpeedUp and ApplyFreeze. Both write to static
 * values in RQRoadBonuses or RQConveyorManager, which outlive this component, so a timed sequence
 * per team and effect sets them back. A hero's death or the component's destruction leads to
 * Dispose, which stops the drops and ends running effects.
 */
#include "games/road_duel/collectibles/RQCollectibleManager.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorManager.h"

namespace RQ {
namespace {

/// The top rows, where the heroes stand, never get power-ups.
constexpr int HeroRows = 3;

float& SpeedUpBonus(RQTeam team) {
    return team == RQTeam::Player ? RQRoadBonuses::PlayerCurrentSpeedUpBonus : RQRoadBonuses::EnemyCurrentSpeedUpBonus;
}

float& FreezeBonus(RQTeam team) {
    return team == RQTeam::Player ? RQRoadBonuses::PlayerCurrentFreezeBonus : RQRoadBonuses::EnemyCurrentFreezeBonus;
}

bool& RoadActive(RQTeam team) {
    return team == RQTeam::Player ? RQConveyorManager::PlayerConveyorActive : RQConveyorManager::EnemyConveyorActive;
}

} // namespace

void RQCollectibleManager::Init() {
    // Init may run again, so the earlier routine is stopped first; otherwise two would drop
    // power-ups side by side.
    _collectibleSpawnRoutine.Stop();
    _collectibleSpawnRoutine = StartRoutine(DropCollectibles());
    for (RQTeam team : {RQTeam::Player, RQTeam::Enemy}) {
        SpeedUpBonus(team) = 1.f;
        FreezeBonus(team) = 1.f;
    }
    // Without this, a second Init would subscribe the same manager twice.
    RQHero::OnHeroDied.Unsubscribe(this);
    RQHero::OnHeroDied.Subscribe(this, [this](RQTeam) { Dispose(); });
}

Routine RQCollectibleManager::DropCollectibles() {
    while (true) {
        // The wait comes first, so with the defaults the first drop is 15 to 25 seconds after
        // Init.
        co_await Seconds(Random::Range(_config->SpawnInterval - _config->SpawnIntervalVariance,
                                       _config->SpawnInterval + _config->SpawnIntervalVariance));
        SpawnCollectible(-1, -1, -1);
    }
}

// The chances are stacked: with 0.7 and 0.2, a pick of 0.5 is a coin, 0.8 a speed-up and 0.95 a
// freeze.
int RQCollectibleManager::KindFor(float pick) const {
    if (pick < _config->GoldSpawnProbability)
        return CoinIndex;
    if (pick < _config->GoldSpawnProbability + _config->SpeedUpSpawnProbability)
        return SpeedUpIndex;
    return FreezeIndex;
}

RQCollectibleBase& RQCollectibleManager::SpawnCollectible(int indexOverride, int cellXOverride, int cellZOverride) {
    const int index = indexOverride == -1 ? KindFor(Random::Value()) : indexOverride;
    RQCollectibleBase& collectible = _collectibleTemplates.at(index).InstantiateUnder(Object());
    const RQGrid& grid = *RQGameManager::Instance->CurrentGrid;
    // One coordinate of -1 is enough to make the cell random.
    RQCell* cell =
        cellXOverride == -1 || cellZOverride == -1 ? &RandomCell() : grid.GetCell(cellXOverride, cellZOverride);
    // Coordinates that yield no cell fall back to a random one.
    if (!cell)
        cell = &RandomCell();
    collectible.Init(*cell, _config, *this);
    return collectible;
}

// On a board 10 rows deep, rows 0 to 6 qualify, goals excepted. If no cell does, the grid's first
// one serves, so the grid must have at least one.
RQCell& RQCollectibleManager::RandomCell() const {
    const RQGrid& grid = *RQGameManager::Instance->CurrentGrid;
    std::vector<RQCell*> cells;
    for (const Ref<RQCell>& cell : grid.Cells)
        if (cell->Data->Type != RQCellType::Goal && cell->Data->CoordZ < grid.Data.GridSizeZ - HeroRows)
            cells.push_back(cell.Get());
    if (cells.empty())
        return *grid.Cells.front();
    return *cells[std::size_t(Random::Range(0, int(cells.size())))];
}

void RQCollectibleManager::ApplySpeedUp(RQTeam team) {
    Tween& sequence = SpeedUpSequence(team);
    // A second speed-up starts its full time afresh. Were the old sequence left running, its last
    // step would end the new bonus early.
    sequence.Kill();
    const float amount = _config->SpeedUpAmount;
    sequence = Sequence(this)
                   .Call([team, amount] { SpeedUpBonus(team) = amount; })
                   .Wait(_config->SpeedUpDuration)
                   .Call([team] { SpeedUpBonus(team) = 1.f; });
    // The bonus counts from this moment, not from the sequence's first step.
    SpeedUpBonus(team) = amount;
    ShowEffect(_speedUpParticle);
    SoundManager::PlayClip("SpeedCollectible", {.volume = 1.f});
}

void RQCollectibleManager::ApplyFreeze(RQTeam team) {
    Tween& sequence = FreezeSequence(team);
    sequence.Kill();
    const float amount = _config->FreezeAmount;
    const auto freeze = [team, amount] {
        FreezeBonus(team) = amount;
        RoadActive(team) = false;
    };
    sequence = Sequence(this).Call(freeze).Wait(_config->FreezeDuration).Call([team] {
        FreezeBonus(team) = 1.f;
        RoadActive(team) = true;
    });
    // Run at once, as in ApplySpeedUp; the sequence's first step may repeat it, since it only sets
    // fixed values.
    freeze();
    ShowEffect(_freezeParticle);
    SoundManager::PlayClip("FreezeCollectible", {.volume = 1.f});
}

void RQCollectibleManager::ShowEffect(const Template<>& effect) const {
    const RQGameManager* match = RQGameManager::Instance.Get();
    if (!effect || !match || !match->HeroManager || !match->HeroManager->PlayerHero || !match->HeroManager->EnemyHero)
        return;
    const RQHeroManager& heroes = *match->HeroManager;
    const auto model = [](const RQHero& hero) {
        return hero.Visual ? hero.Visual->Position() : hero.Object().Position();
    };
    const Vec3 between = (model(*heroes.PlayerHero) + model(*heroes.EnemyHero)) * 0.5f + Vec3(0.f, 0.5f, 0.f);
    effect.InstantiateAt(between);
}

void RQCollectibleManager::Dispose() {
    _collectibleSpawnRoutine.Stop();
    for (Tween* sequence :
         {&_playerSpeedUpSequence, &_enemySpeedUpSequence, &_playerFreezeSequence, &_enemyFreezeSequence}) {
        // The last step of a sequence puts the bonus back to 1 and, after a freeze, marks the road
        // active again; a bare Kill would leave the static values changed.
        sequence->Complete();
        sequence->Kill();
    }
    RQHero::OnHeroDied.Unsubscribe(this);
}

void RQCollectibleManager::OnDestroy() {
    Dispose();
}

} // namespace RQ
