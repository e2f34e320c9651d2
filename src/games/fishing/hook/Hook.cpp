/*
 * Moves the fishing hook through a cast, simulates and draws its rope, and pays out the catch.
 * OnFrame handles input and decides when to turn or reset; OnPhysicsStep moves the hook by
 * CurrentDownSpeed and then solves the rope. A cast runs from StartCast through HookFish and
 * StartAscending to ResetHook, which passes each fish to SendAshore and finally Eat. IsMoving and
 * IsAscending hold the phase, and the speed tweens write the same CurrentDownSpeed that MoveStep
 * reads.
 */
#include "games/fishing/hook/Hook.h"

#include "engine/animation/Animator.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/stats/EffectsSystem.h"
#include "framework/utils/DruneMath.h"
#include "games/fishing/hook/RopeJoint.h"
#include "games/fishing/hook/RopePoint.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/scenes/Layers.h"
#include "games/fishing/viking/PlayerViking.h"

#include <cmath>
#include <numbers>

namespace _Fishing {
namespace {

/// How far the hook rises above its rest height before it counts as back.
constexpr float ResetHeight = 0.5f;

// Rounds to the nearest whole number, by default with halves going to the even one: 2.6 gives 3
// and 2.5 gives 2. A stat that isn't set counts as 0.
float Rounded(const std::optional<FixedStat>& stat) {
    return stat ? float(std::nearbyint(stat->Value())) : 0.f;
}

float ValueOf(const std::optional<FixedStat>& stat, float fallback = 0.f) {
    return stat ? float(stat->Value()) : fallback;
}

} // namespace

// The perk bonus is a fraction on top of the base: 7 with a bonus of 0.2 gives 8.4, and without
// the stat it stays 7.
float Hook::UpSpeed() const {
    return _upSpeed * (1.f + ValueOf(UpSpeedPerkBonus));
}

float Hook::MaxDepthValue() const {
    return ValueOf(MaxDepth);
}

int Hook::CapacityValue() const {
    return int(Rounded(Capacity));
}

void Hook::ListStats(StatList& stats) {
    stats("HookMaxDepth", MaxDepth)("HookSideSpeed", SideSpeed)("HookSidePerkBonus", SideSpeedPerkBonus)(
        "HookUpPerkBonus", UpSpeedPerkBonus)("HookCapacity", Capacity);
}

void Hook::OnWake() {
    EffectsSystem::RegisterContext(*this, nullptr, true);
}

void Hook::OnStart() {
    // SurfaceY reads this position, so every depth calculation and the reset height depend on it
    // being stored first.
    _initialPosition = Object().Position();
    CurrentCapacity = CapacityValue();
    BuildRope();
    if (_maxDepthLine) {
        const Vec3 line = _maxDepthLine->Position();
        _maxDepthLine->SetPosition({line.x, -MaxDepthValue(), line.z});
    }
}

// Builds the chain from rod to hook, joining each point's body to the one before. The two ends
// already exist, so a resolution of 50 creates 48 points between them, at t = 1/49 to 48/49. A
// resolution of 2 or less leaves just the two ends.
void Hook::BuildRope() {
    _ropePoints.reserve(std::size_t(std::max(_ropeResolution, 2)));
    _ropePoints.push_back(_baseRopePoint);
    const Vec3 from = _baseRopePoint->Object().Position();
    const Vec3 to = _hookRopePoint->Object().Position();
    for (int i = 1; i <= _ropeResolution - 2; ++i) {
        const float t = std::clamp(float(i) / float(_ropeResolution - 1), 0.f, 1.f);
        RopePoint& point = _ropePointTemplate.Instantiate({.parent = _ropePointParent, .position = Lerp(from, to, t)});
        point.Object().SetName(std::to_string(i));
        point.Joint->ConnectedBody = _ropePoints.back()->Body;
        _ropePoints.push_back(Ref(point));
    }
    _hookRopePoint->Joint->ConnectedBody = _ropePoints.back()->Body;
    _ropePoints.push_back(_hookRopePoint);
    _ropeVelocities.assign(_ropePoints.size(), Vec3(0.f));
    // The spacing of the rope at rest; with at least two points the divisor is never 0.
    _ropeRestLength = glm::distance(from, to) / float(_ropePoints.size() - 1);
}

void Hook::OnFrame() {
    const float y = Object().Position().y;
    // A factor on _ropeWidth, not a width: halfway down it is 0.575, which makes a rope of 0.06
    // about 0.035 wide.
    const float width = DruneMath::Remap(y, SurfaceY(), -MaxDepthValue(), 1.f, 0.15f);
    const Color color = DruneMath::RemapGradient(y, SurfaceY(), -MaxDepthValue(), _ropeColorGradient);
    DrawRope(width, color, false);
    // Input can end the cast and move the hook back, so the rope is drawn again from the new
    // positions, this time restyling every point.
    if (GameManager::InputEnabled && HandleInput())
        DrawRope(width, color, true);
}

void Hook::DrawRope(float width, Color color, bool allPoints) {
    for (std::size_t i = 0; i < _ropePoints.size(); ++i) {
        RopePoint& point = *_ropePoints[i];
        // Each point's line runs back to its predecessor, so the first point has no segment to
        // place.
        if (i > 0)
            point.Line->SetPositions(point.Object().Position(), _ropePoints[i - 1]->Object().Position());
        if ((i > 0 && IsMoving) || allPoints) {
            point.Line->Width = width * _ropeWidth;
            point.Line->SetColor(color);
        }
    }
}

bool Hook::HandleInput() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown() && !Input::UiTookPress()) {
        // Dragging is measured from the last pointer position. Storing it on a press makes that
        // frame's drag 0, so the hook doesn't jump towards a finger that lands elsewhere.
        _previousMousePosition = Vec3(pointer, 0.f);
        if (!IsMoving)
            StartCast();
    } else if (!IsMoving) {
        return false;
    }
    const float screenWidth = float(std::max(Host::Current().ScreenSize().x, 1));
    const float drag = (pointer.x - _previousMousePosition.x) / screenWidth;
    _previousMousePosition = Vec3(pointer, 0.f);
    if (Input::IsPointerHeld())
        _hookTarget->Translate(Right * (drag * Time::Delta() * ValueOf(SideSpeed) * ValueOf(SideSpeedPerkBonus)));
    const float y = Object().Position().y;
    // A new cast starts exactly at SurfaceY and reaches this test in the same frame. Without the
    // margin of ResetHeight it would be reset at once.
    if (y >= SurfaceY() + ResetHeight)
        ResetHook();
    else if (y <= -MaxDepthValue() && !IsAscending)
        StartAscending();
    return true;
}

void Hook::StartCast() {
    IsMoving = true;
    CurrentDownSpeed = DownSpeed;
    SoundManager::PlayClip("Cast");
}

// The hook moves first, so the rope is solved against its new position.
void Hook::OnPhysicsStep() {
    if (IsMoving)
        MoveStep();
    StepRope();
}

void Hook::MoveStep() {
    const Vec3 position = Object().Position();
    // The factor grows with depth and scales the speed in both directions. With a maximum of 2 it
    // is 1.5 halfway down, so a down speed of 2.5 sinks the hook at 3.75 units a second.
    const float multiplier = DruneMath::Remap(position.y, SurfaceY(), -MaxDepthValue(), 1.f, _depthMultiplierMax);
    Vec3 target = _hookTarget->Position();
    // The limit is written back to the target itself; otherwise dragging past the edge would build
    // up a distance to drag back before the hook moved again.
    target.x = std::clamp(target.x, -_clampX, _clampX);
    _hookTarget->SetPosition(target);
    // Closes 95 % of the sideways gap in each physics step: from x = 0 towards a target at 1, the
    // hook goes to 0.95.
    Object().SetPosition({target.x + (position.x - target.x) * 0.05f,
                          position.y - multiplier * CurrentDownSpeed * Time::PhysicsStep, position.z});
}

void Hook::StepRope() {
    // The ends are held by the rod and the hook; the links between hang by their weight and keep their spacing.
    const std::size_t count = _ropePoints.size();
    // With fewer than three points there is no free link between the two ends.
    if (count < 3)
        return;
    const float step = Time::PhysicsStep;
    std::vector<Vec3> positions(count);
    for (std::size_t i = 0; i < count; ++i)
        positions[i] = _ropePoints[i]->Object().Position();
    const float span = glm::distance(positions.front(), positions.back());
    // The links lengthen as the hook sinks, since the original spacing could not span the depth.
    // With 50 points and a span of 49, each may be 1.01 long; the extra 1 % leaves a little slack.
    const float rest = std::max(_ropeRestLength, span / float(count - 1) * 1.01f);
    const std::vector<Vec3> before = positions;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const RopeJoint& joint = *_ropePoints[i]->Joint;
        _ropeVelocities[i] = _ropeVelocities[i] * joint.Damping + Vec3(0.f, -9.81f, 0.f) * step;
        positions[i] += _ropeVelocities[i] * step;
    }
    // Correcting one link disturbs its neighbours, so repeated passes spread the result along the
    // rope.
    for (int pass = 0; pass < 8; ++pass)
        for (std::size_t i = 1; i < count; ++i) {
            const Vec3 gap = positions[i] - positions[i - 1];
            const float length = glm::length(gap);
            // Links only pull, never push, so a slack rope may fold. The zero test also guards the
            // division below.
            if (length <= rest || length == 0.f)
                continue;
            const Vec3 correction = gap * ((length - rest) / length) * _ropePoints[i]->Joint->Stiffness;
            // Two free points share the correction equally. Next to a fixed end, the free point
            // takes all of it, so the rod and hook ends never move here.
            if (i - 1 > 0 && i + 1 < count)
                positions[i - 1] += correction * 0.5f, positions[i] -= correction * 0.5f;
            else if (i - 1 > 0)
                positions[i - 1] += correction;
            else if (i + 1 < count)
                positions[i] -= correction;
        }
    for (std::size_t i = 1; i + 1 < count; ++i) {
        // Velocity is taken from the distance really moved, corrections included. Otherwise
        // gravity would keep adding speed to links that the rope holds in place.
        _ropeVelocities[i] = (positions[i] - before[i]) / step;
        _ropePoints[i]->Object().SetPosition(positions[i]);
    }
}

void Hook::OnTriggerEnter(ColliderBase& other) {
    // Only a cast catches: a fish that swims through the resting hook must not use up its capacity there.
    if (!IsMoving || !_fishLayer.Contains(other.Object().Layer()))
        return;
    // The collider may sit on a child object, so the search climbs the parents until it finds the
    // fish.
    Fish* fish = other.Object().Get<Fish>();
    for (SceneObject* parent = other.Object().Parent(); !fish && parent; parent = parent->Parent())
        fish = parent->Get<Fish>();
    if (!fish) {
        Log::Error("Hook: the collider {} is on a fish layer but belongs to no fish", other.Object().Path());
        return;
    }
    if (!fish->IsHooked())
        HookFish(*fish);
}

void Hook::HookFish(Fish& fish) {
    fish.GetHooked(*this);
    _hookedFishes.push_back(Ref(fish));
    FishCaught += 1;
    // On the way up a catch costs no capacity but brakes the hook: with an up speed of 7 it eases
    // to -1.4 in 0.25 seconds, then back to -7 in 0.75.
    if (IsAscending) {
        _slowHookSequence.Kill();
        const float up = UpSpeed();
        const auto speed = [this](float value) { CurrentDownSpeed = value; };
        _slowHookSequence = Sequence(this)
                                .Append(ValueTo(this, CurrentDownSpeed, up * -0.2f, 0.25f, speed).With(Ease::Linear))
                                .Append(ValueTo(this, up * -0.2f, -up, 0.75f, speed).With(Ease::Linear));
    } else if (--CurrentCapacity <= 0) {
        StartAscending();
    }
    if (_bubbleParticle)
        _bubbleParticle.InstantiateAt(fish.Object().Position());
    OnFishHooked.Raise();
}

void Hook::StartAscending() {
    IsAscending = true;
    _ascendSequence.Kill();
    const auto speed = [this](float value) { CurrentDownSpeed = value; };
    // The tween starts from the current, positive speed, so the hook sinks on briefly before it
    // rises.
    _ascendSequence = ValueTo(this, CurrentDownSpeed, -UpSpeed(), 2.5f, speed);
    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
    SoundManager::PlayClip("Reel");
    OnAscendStart.Raise();
}

// Ends a cast. Fish go ashore before the list is cleared, and OnHookReset comes last, so its
// listeners find the hook at rest with its capacity restored.
void Hook::ResetHook() {
    std::vector<Vec3> spots;
    for (const Ref<Fish>& fish : _hookedFishes) {
        if (!fish)
            continue;
        // Spots are drawn without repeats and refilled once used up: with 4 spots, the fifth fish
        // is the first to share one.
        if (spots.empty())
            for (const Ref<Transform>& target : _fishTargetsOnGround)
                spots.push_back(target->Position());
        if (spots.empty()) {
            Log::Error("Hook: no landing spots on the shore for the caught fish");
            break;
        }
        const auto pick = std::size_t(Random::Range(0, int(spots.size())));
        const Vec3 spot = spots[pick];
        spots.erase(spots.begin() + std::ptrdiff_t(pick));
        SendAshore(*fish, spot);
    }
    if (_fisherAnimator)
        _fisherAnimator->SetTrigger("DoAction");
    if (_rodAnimator)
        _rodAnimator->SetTrigger("DoAction");
    _hookedFishes.clear();
    Object().SetPosition(_initialPosition);
    // The steering target returns too, or the next cast would be pulled sideways to where the last
    // one ended.
    _hookTarget->SetPosition(_initialPosition);
    // A tween still running would go on writing CurrentDownSpeed, even into the next cast.
    Dispose();
    CurrentDownSpeed = 0.f;
    IsMoving = false;
    IsAscending = false;
    CurrentCapacity = CapacityValue();
    SoundManager::PlayClip("ResetHook");
    OnHookReset.Raise();
}

// Queues the fish's whole way as one sequence: up out of the water, over to the fishing hole, a
// jump to its spot, perhaps more hops, then into the viking's mouth. The head position is read
// now, so a viking that moves later isn't followed.
void Hook::SendAshore(Fish& fish, Vec3 spot) {
    fish.Object().SetParent(_collectedFishParent);
    const Vec3 head = _playerViking && _playerViking->Head ? _playerViking->Head->Position() : spot;
    // The callbacks run later, when the fish or the hook may be gone, so they hold Refs and test
    // them first.
    const Ref<Fish> eaten(fish);
    const Ref<Hook> hook(*this);
    Sequence jump = Sequence(fish).Append(MoveYTo(fish, 2.5f, 0.25f).Relative().With(Ease::Linear));
    jump.Call([eaten, hook] {
        if (!eaten || !hook)
            return;
        eaten->Object().SetPosition(hook->_fishingHole->Position());
        Layers::ShowIn(eaten->Object(), Layers::ShoreView);
        if (eaten->Animator())
            eaten->Animator()->CrossFade(Fish::GroundIdle, 0.f);
        eaten->Object().SetRotation(Quat(glm::radians(Vec3(0.f, Random::Value() < 0.5f ? 90.f : -90.f, 0.f))));
        if (hook->_splashParticle)
            hook->_splashParticle->Play();
    });
    jump.Append(JumpTo(fish, spot, 3.f, 1, Random::Range(0.4f, 0.8f)).With(Ease::Linear));
    jump.Call([] { SoundManager::PlayClip("FishConsume", {.volume = 0.1f, .pitchVariance = 0.1f}); });
    const int hops = Random::Range(1, 3);
    // Counting starts at 1 because the first jump is already queued: a value of 1 adds no hop, 2
    // adds one.
    for (int k = 1; k < hops; ++k) {
        jump.Append(JumpTo(fish, spot, 1.5f, 1, Random::Range(0.3f, 0.6f)).With(Ease::Linear));
        jump.Call([] { SoundManager::PlayClip("FishConsume", {.volume = 0.1f, .pitchVariance = 0.1f}); });
    }
    jump.Append(PunchScale(fish, 0.75f, 0.25f, 6, 1.f));
    jump.Wait(Random::Range(0.2f, 0.5f));
    jump.Append(MoveTo(fish, head, 0.25f).With(Ease::Linear));
    // The viking is captured by itself, so the fish can still be eaten after the hook is gone.
    jump.Call([eaten, viking = _playerViking] {
        if (eaten)
            Eat(*eaten, viking);
    });
    fish.SetJumpSequence(jump);
}

// The multiplier applies to food but not to ammunition: 4 food at 1.5 adds 6. Without a viking the
// plain amounts still count, but the bonus is dropped. The fish is destroyed last because its
// values are read first.
void Hook::Eat(Fish& fish, const Ref<PlayerViking>& viking) {
    const float multiplier = viking ? float(viking->FoodMultiplier.Value()) : 1.f;
    PlayerViking::SetFoodCount(PlayerViking::FoodCount() + float(fish.FoodCount) * multiplier);
    PlayerViking::SetAmmoCount(PlayerViking::AmmoCount() + float(fish.AmmoCount));
    if (viking)
        viking->AcquireFishBonus(fish.Bonus);
    SoundManager::PlayClip("FishConsume", {.volume = 0.2f, .pitchVariance = 0.1f});
    Destroy(fish.Object());
}

void Hook::Dispose() {
    _ascendSequence.Kill();
    _slowHookSequence.Kill();
}

// The tweens' setters capture this, so they must not outlive the hook.
void Hook::OnDestroy() {
    Dispose();
}

Vec3 Hook::GetRandomPosition(Vec3 origin, float radius, float excludeMinAngle, float excludeMaxAngle) {
    // Excluding the full circle would keep the loop below drawing forever. A range of -1 to -1
    // matches no drawn angle, so the exclusion is dropped instead.
    if (excludeMaxAngle - excludeMinAngle >= 360.f)
        excludeMinAngle = excludeMaxAngle = -1.f;
    float angle = 0.f;
    // Draws again until the angle falls outside the range. A minimum above the maximum excludes
    // nothing.
    do
        angle = Random::Range(0.f, 360.f);
    while (angle >= excludeMinAngle && angle <= excludeMaxAngle);
    const float radians = glm::radians(angle);
    return origin + Vec3(std::cos(radians), std::sin(radians), 0.f) * radius;
}

} // namespace _Fishing
