/*
 * Takes a fish from its spawn through its swim to its place on the hook. Init finds the parts,
 * turns the fish to its side and starts an endless swim loop; GetHooked kills that loop and hangs
 * the fish from a new attach point. From then on OnFrame tilts the attach point, not the fish, by
 * the hook's speed. The spawner's IsFishHooked flag, cleared in Init and set in GetHooked, tells
 * Biome which places to refill.
 */
#include "games/fishing/lake/Fish.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/DruneMath.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/lake/Biome.h"
#include "games/fishing/lake/FishSpawner.h"

#include <stdexcept>

namespace _Fishing {
namespace {

/// How far a fish swims from its spawn place before it turns.
constexpr float SwimDistance = 4.f;

float Yaw(Vec3 from, Vec3 to) {
    // Taking x before z measures the angle from the +z axis: a target straight along +x gives 90
    // degrees, one along -x gives -90.
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

/// Degrees about x of a rotation, as an Euler angle in [0, 360).
float Pitch(Quat rotation) {
    const float pitch = glm::degrees(glm::eulerAngles(rotation).x);
    return pitch < 0.f ? pitch + 360.f : pitch;
}

} // namespace

void Fish::Init(FishDirection direction, FishSpawner& spawner, Biome& biome) {
    FindParts();
    _spawner = Ref(spawner);
    spawner.IsFishHooked = false;
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        Material& material = renderer->OwnMaterial();
        // Emission is switched on here so that the flash in GetHooked only has to change the
        // colour.
        if (material.HasProperty("_EmissionColor")) {
            material.SetFloat("_UseEmission", 1.f);
            material.EnableKeyword("_EMISSION");
        }
    }
    Object().SetParent(Ref<Transform>(biome.Object()));
    // Read after the change of parent; the swim loop returns to this point.
    _spawnPosition = Object().Position();
    if (direction != FishDirection::Left && direction != FishDirection::Right)
        throw std::invalid_argument(
            fmt::format("{}: fish can only swim Left or Right, not {}", Object().Path(), NameOf(direction)));
    const float offset = direction == FishDirection::Left ? -SwimDistance : SwimDistance;
    const Vec3 target = _spawnPosition + Vec3(offset, 0.f, 0.f);
    Object().SetRotation(Quat(glm::radians(Vec3(0.f, Yaw(_spawnPosition, target), 0.f))));
    BuildSwimLoop(target);
}

void Fish::FindParts() {
    // The turn pivot has an animator too, so it is passed over by name to find the body's.
    for (Engine::Animator* animator : Object().GetAllInChildren<Engine::Animator>(Search::IncludeInactive))
        if (animator->Object().Name() != TurnPivotName) {
            _animator = Ref(*animator);
            break;
        }
    if (Collider* collider = Object().GetInChildren<Collider>(Search::IncludeInactive))
        _collider = Ref(*collider);
    // The mouth then moves with the animated object, and GetHooked measures its position from
    // there.
    if (_fishMouth && _animator)
        _fishMouth->SetParent(Ref<Transform>(_animator->Object()));
    _renderers.clear();
    for (MeshRenderer* renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        _renderers.push_back(Ref(*renderer));
}

void Fish::BuildSwimLoop(Vec3 target) {
    // Each leg draws its own time, once for the life of the loop. With 3 seconds and a variance of
    // 0.5 a leg lasts between 1.5 and 4.5 seconds.
    const float out = _moveDuration * Random::Range(1.f - _moveDurationVariance, 1.f + _moveDurationVariance);
    const float back = _moveDuration * Random::Range(1.f - _moveDurationVariance, 1.f + _moveDurationVariance);
    // Makes a callback for one end of the swim; the state name and flag are copied into it because
    // it runs long after this method returns.
    const auto turn = [this](const char* state, bool reversed) {
        return [this, state, reversed] {
            if (_animator)
                _animator->CrossFade(state, 0.1f);
            if (_turnPivot)
                _turnPivot->CrossFade(state, 0.1f);
            IsReversed = reversed;
        };
    };
    const auto swim = [this] {
        if (_animator)
            _animator->CrossFade(Swim, 0.2f);
    };
    _moveSequence = Sequence(this)
                        .Append(MoveTo(Object(), target, out).With(Ease::Linear))
                        .Call(turn(TurnL2R, true))
                        .Wait(1.2f)
                        .Call(swim)
                        .Append(MoveTo(Object(), _spawnPosition, back).With(Ease::Linear))
                        .Call(turn(TurnR2L, false))
                        .Wait(1.2f)
                        .Call(swim);
    _moveSequence.Forever();
}

void Fish::GetHooked(Hook& hook) {
    _hook = Ref(hook);
    _isHooked = true;
    // A swim loop left running would go on moving the fish away from the hook.
    _moveSequence.Kill();
    if (_turnPivot)
        _turnPivot->SetEnabled(false);
    const Vec3 centre = hook.FishParent->Position();
    SceneObject& attach = hook.FishParent->Object().AddChild("AttachPoint");
    attach.SetPosition(Hook::GetRandomPosition(centre, 0.125f, 80.f, 160.f));
    attach.LookAt(Object().Position());
    AttachPoint = Ref<Transform>(attach);
    // The pitch after LookAt is the rest angle that Tilt swings around.
    _initialAttachRotation = Pitch(attach.LocalRotation());
    Object().SetParent(AttachPoint);
    Object().LookAt(centre);
    Object().SetLocalPosition(Vec3(0.f));
    // The shift runs from the mouth to the fish's origin. It comes after the turn and the move to
    // the attach point, as both change where the mouth is.
    if (_fishMouth)
        Object().Translate(Object().Position() - _fishMouth->Position());
    if (_animator)
        _animator->CrossFade(Idle, 0.f);
    PunchScale(Object(), 0.75f, 0.25f, 6, 1.f);
    for (const Ref<MeshRenderer>& renderer : _renderers)
        if (renderer && renderer->OwnMaterial().HasProperty("_EmissionColor")) {
            Material& material = renderer->OwnMaterial();
            const auto glow = [&material](Color color) { material.SetColor("_EmissionColor", color); };
            ValueTo(renderer.Get(), Colors::White, Colors::Black, 0.2f, glow);
        }
    if (_collider)
        _collider->SetEnabled(false);
    if (_spawner)
        _spawner->IsFishHooked = true;
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
    SoundManager::PlayClip("FishCaught", {.volume = 0.5f, .pitchVariance = 0.1f});
}

void Fish::OnFrame() {
    if (_isHooked && _hook && AttachPoint)
        Tilt();
}

void Fish::Tilt() {
    const Hook& hook = *_hook;
    // A speed of -DownSpeed gives +_attachTiltMax and UpSpeed() gives -_attachTiltMax; the clamp
    // holds faster speeds to the same limits.
    const float tilt = std::clamp(
        DruneMath::Remap(hook.CurrentDownSpeed, -hook.DownSpeed, hook.UpSpeed(), _attachTiltMax, -_attachTiltMax),
        -_attachTiltMax, _attachTiltMax);
    // A fish caught on its return leg faces the other way, so its tilt is mirrored.
    const float target = IsReversed ? _initialAttachRotation - tilt : _initialAttachRotation + tilt;
    Vec3 euler = glm::degrees(glm::eulerAngles(AttachPoint->LocalRotation()));
    // Brings the difference into (-180, 180] to turn the short way: from 10 to 350 degrees it is
    // 340, which becomes -20.
    float delta = std::fmod(target - euler.x, 360.f);
    if (delta < 0.f)
        delta += 360.f;
    if (delta > 180.f)
        delta -= 360.f;
    // Closes a share of the gap per frame: at a speed of 10, a frame of 0.02 seconds closes a
    // fifth. The limit of 1 stops a long frame from overshooting.
    euler.x += std::clamp(_tiltSpeed * Time::Delta(), 0.f, 1.f) * delta;
    AttachPoint->SetLocalRotation(Quat(glm::radians(euler)));
}

void Fish::OnDestroy() {
    _moveSequence.Kill();
    _jumpSequence.Kill();
    // The attach point stays on the hook when the fish goes ashore; it goes with its fish.
    if (AttachPoint && !IsDescendantOfAttachPoint())
        Destroy(AttachPoint);
}

bool Fish::IsDescendantOfAttachPoint() const {
    return Object().IsDescendantOf(*AttachPoint);
}

} // namespace _Fishing
