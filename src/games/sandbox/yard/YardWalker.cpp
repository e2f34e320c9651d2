/*
 * Turns taps into orders for the hero: walk to a point, walk to a thing and face it, or attack a
 * foe. Targets call the walker directly, while taps on bare ground are picked up in its frame
 * update. The frame number of the last order keeps one tap from counting as both.
 */
#include "games/sandbox/yard/YardWalker.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "games/sandbox/yard/YardFighter.h"

namespace Yard {

void YardWalker::GoTo(Vec3 point, Ref<Transform> face) {
    _claimedFrame = Time::FrameCount();
    if (_fighter)
        _fighter->Disengage();
    if (!_agent)
        return;
    // The agent may have been left stopped, and a new destination alone is not relied on to set it
    // moving.
    _agent->SetStopped(false);
    if (!_agent->SetDestination(point))
        return;
    _face = face;
    if (_marker) {
        // The marker goes to the agent's own destination, slightly above the ground so that the
        // two surfaces do not flicker.
        _marker->SetPosition(_agent->Destination() + Up * 0.02f);
        _marker->Object().SetActive(true);
    }
    Log::Info("[Yard] walking to {:.1f}, {:.1f}", point.x, point.z);
}

void YardWalker::Attack(Drune::HealthModule& foe) {
    _claimedFrame = Time::FrameCount();
    if (!_fighter)
        return;
    // Forgetting the thing to face keeps an earlier walk from turning the hero during the fight.
    _face = {};
    if (_marker)
        _marker->Object().SetActive(false);
    _fighter->Engage(foe);
    Log::Info("[Yard] attacking {}", foe.Object().Name());
}

/// An agent keeps its path once it has arrived.
bool YardWalker::Resting() const {
    if (!_agent || glm::length(_agent->Velocity()) >= 0.01f)
        return false;
    return !_agent->HasPath() || glm::distance(_agent->Object().Position(), _agent->Destination()) < 0.05f;
}

void YardWalker::TurnOnArrival() {
    if (!_face || !Resting())
        return;
    Vec3 towards = _face->Position() - _agent->Object().Position();
    // Only the heading counts; a height difference would tilt the hero.
    towards.y = 0.f;
    if (glm::length(towards) > 0.01f)
        _agent->Object().SetRotation(LookRotation(glm::normalize(towards)));
    // Cleared even when the hero stands on the spot, so the turn happens once per order.
    _face = {};
}

void YardWalker::OnFrame() {
    if (_marker && Resting())
        _marker->Object().SetActive(false);
    TurnOnArrival();
    if (!Input::PointerWentDown() || Input::UiTookPress() || _claimedFrame == Time::FrameCount())
        return;
    const Camera* camera = Camera::AtScreenPoint(Input::PointerPosition());
    if (!camera)
        return;
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    // A level or rising ray never meets the ground plane at height zero. Otherwise the distance is
    // height over descent: from height 10 with a direction of -0.5 it is 20.
    if (ray.Direction.y >= 0.f)
        return;
    GoTo(ray.PointAt(-ray.Origin.y / ray.Direction.y));
}

void YardTarget::OnPointerDown(const PointerEvent& event) {
    if (event.Button != Input::PointerButton::Left || !_walker)
        return;
    // A fallen foe is walked to like any other thing.
    if (_foe && _foe->IsAlive())
        return _walker->Attack(*_foe);
    _walker->GoTo(_standPoint ? _standPoint->Position() : Object().Position(), Ref<Transform>(&Object()));
}

} // namespace Yard
