#include "games/sandbox/yard/YardWalker.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace Yard {

void YardWalker::GoTo(Vec3 point) {
    _claimedFrame = Time::FrameCount();
    if (!_agent || !_agent->SetDestination(point))
        return;
    if (_marker) {
        _marker->SetPosition(_agent->Destination() + Up * 0.02f);
        _marker->Object().SetActive(true);
    }
    Log::Info("[Yard] walking to {:.1f}, {:.1f}", point.x, point.z);
}

void YardWalker::OnFrame() {
    if (_marker && _agent && glm::length(_agent->Velocity()) < 0.01f && !_agent->HasPath())
        _marker->Object().SetActive(false);
    if (!Input::PointerWentDown() || Input::UiTookPress() || _claimedFrame == Time::FrameCount())
        return;
    const Camera* camera = Camera::AtScreenPoint(Input::PointerPosition());
    if (!camera)
        return;
    const Ray ray = camera->ScreenToRay(Input::PointerPosition());
    if (ray.Direction.y >= 0.f)
        return;
    GoTo(ray.PointAt(-ray.Origin.y / ray.Direction.y));
}

void YardTarget::OnPointerDown(const PointerEvent& event) {
    if (event.Button != Input::PointerButton::Left || !_walker)
        return;
    _walker->GoTo(_standPoint ? _standPoint->Position() : Object().Position());
}

} // namespace Yard
