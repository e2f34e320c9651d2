/*
 * Places the wall anew in each physics step of a battle. One enemy at or before `_viewX` puts it
 * at the limit at once; otherwise it draws back towards the rally point. The same step then pushes
 * enemies who stand still beyond the view.
 */
#include "games/kitbag/units/FrontLine.h"

#include "engine/physics/Physics2D.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {
namespace {

const QXSoldierSpawner::Soldiers& Alive(QXTeam team) {
    return Combat::Spawner().AliveSoldiers[team];
}

float XOf(const Ref<QXSoldier>& unit) {
    return unit->Object().Position().x;
}

bool IsMarching(const QXSoldier& unit) {
    return unit.CurrentStateID() == QXSoldierState::Walk || unit.CurrentStateID() == QXSoldierState::TankWalk;
}

} // namespace

void FrontLine::OnWake() {
    Physics2D::SetLayersCollide(Layer, QXSoldier::EnemyLayer, false);
}

void FrontLine::OnPhysicsStep() {
    if (!QXGameManager::Instance()->IsBattleStarted())
        return;
    const float x = IsEnemyInView() ? _limitX : RetreatedX();
    // Moves by the difference, so x lands exactly on the wanted value while y and z stay.
    Object().Translate(Right * (x - Object().Position().x));
    DrawEnemiesIn();
}

bool FrontLine::IsEnemyInView() const {
    return std::ranges::any_of(Alive(QXTeam::Enemy), [this](const auto& enemy) { return XOf(enemy) <= _viewX; });
}

/// The wall skips the empty ground up to the foremost soldier, and from there eases the army back.
float FrontLine::RetreatedX() const {
    float foremost = _rallyX;
    for (const Ref<QXSoldier>& soldier : Alive(QXTeam::Player))
        foremost = std::max(foremost, XOf(soldier));
    // With rally 0, speed 2 and a step of 0.02, a wall at 5 and a foremost soldier at 3 give 2.96.
    // A soldier at 6 gives 4.96, since the wall never moves forward here.
    return std::max(_rallyX, std::min(foremost, Object().Position().x) - _retreatSpeed * Time::PhysicsStep);
}

void FrontLine::DrawEnemiesIn() const {
    // Marching enemies come into view by themselves, so they get no extra push.
    for (const Ref<QXSoldier>& enemy : Alive(QXTeam::Enemy))
        if (XOf(enemy) > _viewX && !IsMarching(*enemy))
            enemy->Rigidbody->AddForce({-enemy->MoveSpeed(), 0.f});
}

} // namespace Kitbag
