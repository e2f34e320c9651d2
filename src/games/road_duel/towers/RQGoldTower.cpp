/*
 * Fixes a gold tower's payment when the tower is activated, then pays it on a repeating timer.
 * Only a player's tower shows and sounds its payments. The timer ends with the first death of a
 * hero of either team, or with the tower itself.
 */
#include "games/road_duel/towers/RQGoldTower.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/Store.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/match/RQGameManager.h"

namespace RQ {
namespace {

/// The engine's standard yellow.
constexpr Color Yellow{1.f, 0.92156863f, 0.015686275f, 1.f};

} // namespace

void RQGoldTower::Activate(RQTeam team) {
    RQTowerBase::Activate(team);
    const bool player = team == RQTeam::Player;
    // Upgrades count for the player alone and add one gold a level: levels 1 and 2 on a GoldAmount
    // of 2 pay 5 a beat.
    const int upgrade = player ? Store::GetInt(Format(GoldUpgradeKey, Theme())) : 0;
    const int global = player ? Store::GetInt(GlobalGoldGenerationKey) : 0;
    _payment = upgrade + global + _heroConfig->TowersConfig.GoldAmount;
    for (const Ref<Animator>& animator : _animators)
        if (animator)
            animator->SetEnabled(true);
    // Activated a second time, the tower would otherwise pay on two timers.
    _goldSequence.Kill();
    // The wait comes first, so nothing is paid on landing.
    _goldSequence =
        Sequence(this).Wait(_heroConfig->TowersConfig.GoldGenerationInterval).Call([this] { Pay(); }).Forever();
    RQHero::OnHeroDied.Subscribe(this, [this](RQTeam) { Dispose(); });
}

void RQGoldTower::Pay() const {
    RQGoldManager::AddGold(_team, _payment);
    if (_team != RQTeam::Player)
        return;
    FloatingBase::Show(Object().Position(), "+" + std::to_string(_payment),
                       {.yOffset = 5.f,
                        .xOffset = 1.f,
                        .zOffset = 1.5f,
                        .overrideColor = Yellow,
                        .overrideFontSize = 1.5f * RQGameManager::FontSizeMultiplier,
                        .durationOverride = 0.2f});
    SoundManager::PlayClip("CoinCollectible", {.volume = 0.2f});
}

void RQGoldTower::Dispose() {
    _goldSequence.Kill();
    // Destruction runs this too, so the event keeps no handler to a tower that is gone.
    RQHero::OnHeroDied.Unsubscribe(this);
}

void RQGoldTower::OnDestroy() {
    Dispose();
}

} // namespace RQ
