/*
 * Decides that a wave has stalled from two clocks: one since the last change in health, one since
 * the watch was made. Check has to be called again and again during the wave, as it samples the
 * health only then. The start is never reset, so each wave needs a watch of its own.
 */
#include "playtest/autoplay/StallWatch.h"

#include "engine/core/Time.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldier.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "playtest/Failure.h"

namespace Playtest {

using namespace Kitbag;

namespace {

constexpr double LongestLullSeconds = 45.0;
constexpr double LongestWaveSeconds = 300.0;

QXSoldierSpawner::Soldiers& Enemies() {
    return QXGameManager::Instance()->SoldierSpawner->AliveSoldiers[QXTeam::Enemy];
}

/// The player's soldiers do not count: new ones keep coming whatever happens.
float HealthAtStake() {
    // Castle and enemies are added into one number, so any change to the sum counts as a blow, a
    // newly arrived enemy's health included.
    float health = QXCastle::OfBattle()->CurrentHealth();
    for (const Ref<QXSoldier>& enemy : Enemies())
        health += enemy->CurrentHealth();
    return health;
}

[[noreturn]] void FailAsStalled(std::string_view symptom, double seconds) {
    std::string enemies;
    for (const Ref<QXSoldier>& enemy : Enemies())
        enemies += fmt::format("\n  {} with {} at {:.1f},{:.1f}, health {:.0f}", NameOf(enemy->Data().SoldierType),
                               NameOf(enemy->Data().WeaponType), enemy->Object().Position().x,
                               enemy->Object().Position().y, enemy->CurrentHealth());
    // The wave is shown from 1, the world by its index as it is.
    Fail("wave {} of world {} has stalled: {} for {} s, with {} enemies to go{}", QXGameManager::CurrentWaveIndex() + 1,
         QXGameManager::CurrentWorldIndex(), symptom, seconds,
         QXGameManager::Instance()->EnemyAIController->EnemyCountInWave(), enemies);
}

} // namespace

// _start must stay declared before _lastBlow, which is initialized from it.
StallWatch::StallWatch() : _start(Time::PreciseRealNow()), _lastBlow(_start) {}

void StallWatch::Check() {
    const double now = Time::PreciseRealNow();
    // The exchange stores the new health while handing back the old, so each check compares with
    // the one before.
    if (const float health = HealthAtStake(); health != std::exchange(_lastHealth, health))
        _lastBlow = now;
    if (now - _lastBlow > LongestLullSeconds)
        FailAsStalled("neither an enemy nor the castle has been hurt", LongestLullSeconds);
    if (now - _start > LongestWaveSeconds)
        FailAsStalled("it has gone on", LongestWaveSeconds);
}

} // namespace Playtest
