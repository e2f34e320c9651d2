/*
 * Switches a castle component's object and its _enabled flag together, and gives the timed kind a
 * countdown that moves while it is enabled and the battle has started.
 */
#include "games/kitbag/castle/QXCastleComponentBase.h"

#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

void QXCastleComponentBase::Enable() {
    Object().SetActive(true);
    _enabled = true;
}

void QXCastleComponentBase::Disable() {
    Object().SetActive(false);
    _enabled = false;
}

QXCastle& QXCastleComponentBase::Castle() {
    return *QXCastle::OfBattle();
}

const QXCastleComponentConfig& QXCastleComponentBase::Config() {
    return *Castle().ComponentManager->ComponentConfig;
}

bool QXCastleComponentBase::IsBattleStarted() {
    return QXGameManager::Instance()->IsBattleStarted();
}

void TimedCastleComponent::Enable() {
    QXCastleComponentBase::Enable();
    _timer = Cooldown();
}

void TimedCastleComponent::OnFrame() {
    if (!_enabled || !IsBattleStarted())
        return;
    // The frame that takes the timer to 0 or below does not act yet: 0.01 left and a step of 0.02
    // give -0.01, and the next frame calls OnTimerElapsed.
    if (_timer > 0.f)
        _timer -= Time::Delta();
    else
        OnTimerElapsed();
}

} // namespace Kitbag
