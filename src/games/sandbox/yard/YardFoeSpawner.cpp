/*
 * Keeps one foe, placed beside the spawner in the scene, and starts the wait only when the
 * reference to its health is empty.
 */
#include "games/sandbox/yard/YardFoeSpawner.h"

#include "engine/core/Time.h"
#include "games/sandbox/yard/YardHud.h"

namespace Yard {

void YardFoeSpawner::OnStart() {
    if (!_current)
        Spawn();
}

void YardFoeSpawner::Spawn() {
    if (!_foe)
        return;
    SceneObject& foe = _foe.Instantiate({.parent = Ref<SceneObject>(Object().Parent()),
                                         .position = Object().Position(),
                                         .rotation = Object().Rotation()});
    _current = foe.Get<Drune::HealthModule>();
    _respawnAt = -1.f;
    if (_healthRow)
        _healthRow->_health = _current;
}

void YardFoeSpawner::OnFrame() {
    if (_current)
        return;
    // A negative time means no wait is running: a foe found gone at 20 s returns at 28 s by
    // default.
    if (_respawnAt < 0.f)
        _respawnAt = Time::Now() + _respawnSeconds;
    else if (Time::Now() >= _respawnAt)
        Spawn();
}

} // namespace Yard
