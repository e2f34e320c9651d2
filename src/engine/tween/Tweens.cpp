/*
 * Starts ready-made tweens on scene objects, labels and caller-supplied values, and finds them
 * again by object or owner. A change is a node from TweenRunner that carries a path, a Read for
 * its start value and a Write for its result. Channels supply both for an object's properties,
 * while the path's shape turns progress into a value: straight, a short turn, a spin, arcs or
 * fading swings. Creation writes nothing; the node reads its start once it begins, after any
 * delay, and writes as the runner advances it. Kill, complete and query go by the lives stored in
 * the node, whichever property it changes.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenRunner.h"

namespace Engine {
namespace {

/// One thing about a scene object that can be tweened.
struct Channel {
    TweenValue (*Read)(SceneObject&);
    void (*Write)(SceneObject&, const TweenValue&);
};

template <class Holder>
Holder& ViewAs(SceneObject& object) {
    if constexpr (std::is_same_v<Holder, RectTransform>)
        return *Ref(object.AsRect());
    else
        return object;
}

// The lambdas capture nothing and so become plain function pointers: the accessors are fixed by
// the template arguments, and a channel can be a constant that OneAxis takes as an argument in
// turn.
template <class Holder, class Value, auto Get, auto Set>
constexpr Channel Whole{
    [](SceneObject& object) { return TweenValue((ViewAs<Holder>(object).*Get)()); },
    [](SceneObject& object, const TweenValue& value) { (ViewAs<Holder>(object).*Set)(value.As<Value>()); }};

constexpr Channel Position = Whole<Transform, Vec3, &Transform::Position, &Transform::SetPosition>;
constexpr Channel LocalPosition = Whole<Transform, Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
constexpr Channel Rotation = Whole<Transform, Quat, &Transform::Rotation, &Transform::SetRotation>;
constexpr Channel LocalRotation = Whole<Transform, Quat, &Transform::LocalRotation, &Transform::SetLocalRotation>;
// The cast picks the Vec3 form of SetLocalScale by its exact type, which an auto template
// parameter cannot do from the name alone.
constexpr Channel Scale =
    Whole<Transform, Vec3, &Transform::LocalScale, static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale)>;
constexpr Channel Anchored =
    Whole<RectTransform, Vec2, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
constexpr Channel SizeDelta = Whole<RectTransform, Vec2, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;

// Unscoped, so that the names index a vector as they stand: X is 0, Y is 1, Z is 2.
enum Axis { X, Y, Z };

/// Leaves the other axes to whoever else writes them.
template <const Channel& Vector, Axis Index>
constexpr Channel OneAxis{
    [](SceneObject& object) { return TweenValue(glm::vec4(Vector.Read(object)[Index], 0.f, 0.f, 0.f)); },
    [](SceneObject& object, const TweenValue& value) {
        // Read afresh at each write, not kept from the start. With MoveXTo and MoveYTo on one
        // object, the second to write finds the first one's new value and puts it back unchanged.
        TweenValue whole = Vector.Read(object);
        whole[Index] = value.x;
        Vector.Write(object, whole);
    }};

TweenNode& NewChange(Life target, Life subject, const TweenPath& path, float seconds) {
    TweenNode& node = TweenRunner::NewNode();
    node.Target = target;
    node.Subject = subject;
    node.Path = path;
    // A negative time counts as none. With no duration ProgressAt gives 1, so the first update
    // past the delay writes the end value.
    node.Duration = std::max(seconds, 0.f);
    return node;
}

// A null target gives an empty handle, on which chained settings do nothing. The object's life
// serves both as target, which ends the tween, and as subject, by which TweensOf finds it.
Tween Start(ObjectRef target, const Channel& channel, const TweenPath& path, float seconds) {
    SceneObject* object = target.Get();
    if (!object)
        return {};
    TweenNode& node = NewChange(target.GetLife(), target.GetLife(), path, seconds);
    // Both callbacks hold a bare pointer. They rely on Target being set to the same object's life:
    // the runner releases a node whose target is gone instead of advancing it.
    node.Read = [object, read = channel.Read] { return read(*object); };
    node.Write = [object, write = channel.Write](const TweenValue& value) { write(*object, value); };
    return Tween(node);
}

template <const Channel& Vector, Axis Index>
Tween StartAxis(ObjectRef target, float to, float seconds) {
    // The number travels in x whatever the axis, as OneAxis expects: MoveYTo to 5 has the end (5,
    // 0, 0, 0). With the rest zero, BySpeed measures the distance along that axis alone.
    return Start(target, OneAxis<Vector, Index>, {.To = glm::vec4(to, 0.f, 0.f, 0.f)}, seconds);
}

TweenValue ShortTurn(const TweenPath& path, float progress) {
    // The end is returned as given, so that no rounding in slerp is left in the final rotation.
    if (progress == 1.f)
        return path.To;
    return glm::normalize(glm::slerp(path.From.As<Quat>(), path.To.As<Quat>(), progress));
}

// To holds angles to turn by, not an end rotation. They are scaled before they become a
// quaternion, so 720 degrees goes round twice, where a slerp would see no difference between start
// and end.
TweenValue Spin(const TweenPath& path, float progress) {
    return path.From.As<Quat>() * Euler(path.To.As<Vec3>() * progress);
}

TweenValue Arcs(const TweenPath& path, float progress) {
    // Each jump runs its phase from 0 to 1, and 4 * phase * (1 - phase) peaks at 1 halfway. With
    // two jumps of height 3, progress 0.25 gives phase 0.5 and lifts y by 3; at progress 1 the
    // phase is 0 and the lift is gone.
    const float phase = glm::fract(progress * float(path.Count));
    TweenValue value = TweenPath::Straight(path, progress);
    value.y += path.Amount * 4.f * phase * (1.f - phase);
    return value;
}

/// Where a punch turns round for the nth time, as a share of its strength on each axis.
Vec3 PunchTurn(const TweenPath& path, int turn) {
    return Vec3(turn % 2 == 1 ? 1.f : -Clamp01(path.Amount));
}

// Depends on nothing but the path and the turn, so the frames before and after a turn agree on
// where it is, and a repeated loop shakes the same way. The heading flips by 180 degrees a turn,
// and Amount is the most it may stray, in degrees.
Vec3 ShakeTurn(const TweenPath& path, int turn) {
    const float heading = RandomGenerator(path.Seed).Range(0.f, 360.f) + 180.f * float(turn);
    const float stray = RandomGenerator(std::uint64_t(path.Seed) << 16 | unsigned(turn)).Range(-1.f, 1.f);
    const float angle = glm::radians(heading + stray * path.Amount);
    return {std::cos(angle), std::sin(angle), turn % 2 == 1 ? 1.f : -1.f};
}

using Turn = Vec3 (*)(const TweenPath&, int turn);

/// Swings from rest through ever smaller turns back to rest.
Vec3 SwingOffset(const TweenPath& path, float progress, Turn turnAt) {
    const auto reach = [&](int turn) {
        // With a count of 4, turns 1, 2 and 3 reach 1, 0.75 and 0.5 of the strength. Turn 0 and
        // turn 4 are at rest, which makes the swing start and end with no offset.
        const float fade = 1.f - float(turn - 1) / float(path.Count);
        return turn <= 0 || turn >= path.Count ? Vec3(0.f) : turnAt(path, turn) * fade;
    };
    // The whole part is the turn being left and the fraction the way to the next: progress 0.375
    // of 4 strokes is 1.5, between turns 1 and 2. The clamp keeps an overshooting ease within the
    // strokes.
    const float swings = Clamp01(progress) * float(path.Count);
    const int turn = int(swings);
    return path.To.As<Vec3>() * Lerp(reach(turn), reach(turn + 1), Eased(Ease::OutQuad, swings - float(turn)));
}

template <Turn TurnAt>
TweenValue Swinging(const TweenPath& path, float progress) {
    return path.From.As<Vec3>() + SwingOffset(path, progress, TurnAt);
}

// The offset is in angles and applied after From, hence about the object's own axes at rest.
template <Turn TurnAt>
TweenValue Rocking(const TweenPath& path, float progress) {
    return path.From.As<Quat>() * Euler(SwingOffset(path, progress, TurnAt));
}

TweenPath SwingPath(TweenPath::Shape shape, Vec3 strength, float seconds, int vibrato, float amount) {
    // A vibrato of 10 over half a second makes 10 strokes. At least two are needed, one out and
    // one back, since with a single stroke both of its ends are at rest and nothing would move.
    const int strokes = std::max(2, RoundToInt(2.f * float(vibrato) * seconds));
    const auto seed = std::uint32_t(Random::Cosmetic().Next());
    return {shape, {}, strength, amount, strokes, seed};
}

// Linear because SwingOffset eases each stroke itself; the default OutQuad on top would crowd the
// strokes into the early part.
Tween StartSwings(ObjectRef target, const Channel& channel, TweenPath::Shape shape, Vec3 strength, float seconds,
                  int vibrato, float amount) {
    return Start(target, channel, SwingPath(shape, strength, seconds, vibrato, amount), seconds).With(Ease::Linear);
}

// An unset life must match nothing, or it could equal the unset owner of unrelated tweens. Find
// leaves out the steps of a sequence, so those are reached only through a sequence that matches.
// The result holds handles, so callbacks may start or end tweens while a caller walks it.
std::vector<Tween> TweensOf(ObjectRef target) {
    const Life life = target.GetLife();
    return TweenRunner::Find(
        [life](const TweenNode& node) { return life.IsSet() && (node.Subject == life || node.Owner == life); });
}

} // namespace

Tween MoveTo(ObjectRef target, Vec3 position, float seconds) {
    return Start(target, Position, {.To = position}, seconds);
}

Tween MoveXTo(ObjectRef target, float x, float seconds) {
    return StartAxis<Position, X>(target, x, seconds);
}

Tween MoveYTo(ObjectRef target, float y, float seconds) {
    return StartAxis<Position, Y>(target, y, seconds);
}

Tween MoveZTo(ObjectRef target, float z, float seconds) {
    return StartAxis<Position, Z>(target, z, seconds);
}

Tween LocalMoveTo(ObjectRef target, Vec3 position, float seconds) {
    return Start(target, LocalPosition, {.To = position}, seconds);
}

Tween LocalMoveXTo(ObjectRef target, float x, float seconds) {
    return StartAxis<LocalPosition, X>(target, x, seconds);
}

Tween LocalMoveYTo(ObjectRef target, float y, float seconds) {
    return StartAxis<LocalPosition, Y>(target, y, seconds);
}

Tween LocalMoveZTo(ObjectRef target, float z, float seconds) {
    return StartAxis<LocalPosition, Z>(target, z, seconds);
}

Tween AnchoredMoveTo(ObjectRef target, Vec2 position, float seconds) {
    return Start(target, Anchored, {.To = position}, seconds);
}

Tween AnchoredMoveXTo(ObjectRef target, float x, float seconds) {
    return StartAxis<Anchored, X>(target, x, seconds);
}

Tween AnchoredMoveYTo(ObjectRef target, float y, float seconds) {
    return StartAxis<Anchored, Y>(target, y, seconds);
}

Tween SizeDeltaTo(ObjectRef target, Vec2 sizeDelta, float seconds) {
    return Start(target, SizeDelta, {.To = sizeDelta}, seconds);
}

Tween ScaleTo(ObjectRef target, Vec3 scale, float seconds) {
    return Start(target, Scale, {.To = scale}, seconds);
}

Tween ScaleXTo(ObjectRef target, float x, float seconds) {
    return StartAxis<Scale, X>(target, x, seconds);
}

Tween ScaleYTo(ObjectRef target, float y, float seconds) {
    return StartAxis<Scale, Y>(target, y, seconds);
}

Tween ScaleTo(ObjectRef target, float scale, float seconds) {
    return ScaleTo(target, Vec3(scale), seconds);
}

// Linear, so that the jumps take equal time; Amount carries the height and Count the number of
// jumps.
Tween JumpTo(ObjectRef target, Vec3 position, float height, int jumps, float seconds) {
    return Start(target, Position, {Arcs, {}, position, height, jumps}, seconds).With(Ease::Linear);
}

Tween LocalJumpTo(ObjectRef target, Vec3 position, float height, int jumps, float seconds) {
    return Start(target, LocalPosition, {Arcs, {}, position, height, jumps}, seconds).With(Ease::Linear);
}

Tween RotateTo(ObjectRef target, Quat rotation, float seconds) {
    return Start(target, Rotation, {ShortTurn, {}, rotation}, seconds);
}

Tween LocalRotateTo(ObjectRef target, Quat rotation, float seconds) {
    return Start(target, LocalRotation, {ShortTurn, {}, rotation}, seconds);
}

Tween RotateBy(ObjectRef target, Vec3 degrees, float seconds) {
    return Start(target, LocalRotation, {Spin, {}, degrees}, seconds);
}

// The rotation is worked out once, from where the target stands now; moving it later does not
// change the aim.
Tween TurnToLookAt(ObjectRef target, Vec3 point, float seconds) {
    return target ? RotateTo(target, LookRotation(point - target->Position()), seconds) : Tween();
}

Tween PunchScale(ObjectRef target, Vec3 strength, float seconds, int vibrato, float elasticity) {
    return StartSwings(target, Scale, Swinging<PunchTurn>, strength, seconds, vibrato, elasticity);
}

Tween PunchScale(ObjectRef target, float strength, float seconds, int vibrato, float elasticity) {
    return PunchScale(target, Vec3(strength), seconds, vibrato, elasticity);
}

Tween PunchPosition(ObjectRef target, Vec3 strength, float seconds, int vibrato, float elasticity) {
    return StartSwings(target, LocalPosition, Swinging<PunchTurn>, strength, seconds, vibrato, elasticity);
}

Tween PunchRotation(ObjectRef target, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return StartSwings(target, LocalRotation, Rocking<PunchTurn>, degrees, seconds, vibrato, elasticity);
}

Tween ShakePosition(ObjectRef target, Vec3 strength, float seconds, int vibrato, float randomness) {
    return StartSwings(target, LocalPosition, Swinging<ShakeTurn>, strength, seconds, vibrato, randomness);
}

Tween ShakePosition(ObjectRef target, float strength, float seconds, int vibrato, float randomness) {
    return ShakePosition(target, Vec3(strength, strength, 0.f), seconds, vibrato, randomness);
}

Tween ShakeScale(ObjectRef target, float strength, float seconds, int vibrato, float randomness) {
    return StartSwings(target, Scale, Swinging<ShakeTurn>, Vec3(strength), seconds, vibrato, randomness);
}

Tween ShakeRotation(ObjectRef target, Vec3 degrees, float seconds, int vibrato, float randomness) {
    return StartSwings(target, LocalRotation, Rocking<ShakeTurn>, degrees, seconds, vibrato, randomness);
}

// Reading zero as the start makes the value a pure offset, which comes back to zero at the end. No
// target is set, so it is the owner whose end stops the tween; the subject only lets TweensOf find
// it.
Tween ShakeOffset(const Tracked* owner, ObjectRef subject, Vec3 strength, float seconds, int vibrato, float randomness,
                  std::function<void(Vec3)> apply) {
    if (!subject)
        return {};
    TweenNode& node = NewChange({}, subject.GetLife(),
                                SwingPath(Swinging<ShakeTurn>, strength, seconds, vibrato, randomness), seconds);
    node.Read = [] { return TweenValue(Vec3(0.f)); };
    node.Write = [apply = std::move(apply)](const TweenValue& value) { apply(value.As<Vec3>()); };
    return Tween(node).With(Ease::Linear).OwnedBy(owner);
}

Tween TypeText(Ref<Label> label, std::string text, float seconds) {
    if (!label)
        return {};
    // Counted before the text is moved into the callback. The count is the end value, so 40 at
    // linear progress 0.5 shows the first 20.
    const auto letters = float(ParseRichText(text, 1.f).size());
    const auto write = [label = label.Get(), text = std::move(text)](const TweenValue& value) {
        // An ease may dip below the start, and a negative float has no defined conversion to an
        // unsigned size.
        label->SetText(RichTextPrefix(text, std::size_t(std::max(value.x, 0.f))));
    };
    return StartTween(
        label->GetLife(), label->Object().GetLife(), [] { return TweenValue(0.f); }, write, letters, seconds);
}

// A kill writes nothing more: an object stopped in the middle of a punch or shake keeps its last
// offset.
void KillTweens(ObjectRef target) {
    for (const Tween tween : TweensOf(target))
        tween.Kill();
}

void CompleteTweens(ObjectRef target) {
    for (const Tween tween : TweensOf(target))
        tween.Complete();
}

bool IsTweening(ObjectRef target) {
    return !TweensOf(target).empty();
}

// Goes by the owner alone, not by target or subject. The null check comes first, as it guards the
// call to GetLife.
void KillTweensOwnedBy(const Tracked* owner) {
    const auto isOwned = [owner](const TweenNode& node) { return owner && node.Owner == owner->GetLife(); };
    for (const Tween tween : TweenRunner::Find(isOwned))
        tween.Kill();
}

// The end of the target's life ends the tween; the subject is only what KillTweens and its like
// search by. Whatever the callbacks capture should therefore live as long as the target.
Tween StartTween(Life target, Life subject, std::function<TweenValue()> read,
                 std::function<void(const TweenValue&)> write, TweenValue to, float seconds) {
    TweenNode& node = NewChange(target, subject, {.To = to}, seconds);
    node.Read = std::move(read);
    node.Write = std::move(write);
    return Tween(node);
}

} // namespace Engine
