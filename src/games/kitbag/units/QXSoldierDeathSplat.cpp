/*
 * Lets the mark outlive its soldier: Init shows it, detaches it and leaves its removal to the end
 * of the battle.
 */
#include "games/kitbag/units/QXSoldierDeathSplat.h"

#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

constexpr float BehindAllUnits = 5.f;

} // namespace

void QXSoldierDeathSplat::Init() {
    if (Disabled)
        return;
    Object().SetActive(true);
    Object().SetParent(nullptr);
    Object().SetPosition(Vec3(Vec2(Object().Position()), BehindAllUnits));
    QXGameManager::OnBattleEnd.Subscribe(this, &QXSoldierDeathSplat::Dispose);
}

void QXSoldierDeathSplat::Dispose() {
    // Comes before Destroy, so that the event keeps no handler of a destroyed object.
    QXGameManager::OnBattleEnd.Unsubscribe(this);
    Destroy(Object());
}

} // namespace Kitbag
