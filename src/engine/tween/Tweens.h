#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

// The functions that start tweens. Each tween dies with its target; a target that is gone gives a spent handle.
namespace Engine {

class Label;

Tween MoveTo(ObjectRef target, Vec3 position, float seconds);
Tween MoveXTo(ObjectRef target, float x, float seconds);
Tween MoveYTo(ObjectRef target, float y, float seconds);
Tween MoveZTo(ObjectRef target, float z, float seconds);
Tween LocalMoveTo(ObjectRef target, Vec3 position, float seconds);
Tween LocalMoveXTo(ObjectRef target, float x, float seconds);
Tween LocalMoveYTo(ObjectRef target, float y, float seconds);
Tween LocalMoveZTo(ObjectRef target, float z, float seconds);
// These four take a UI element.
Tween AnchoredMoveTo(ObjectRef target, Vec2 position, float seconds);
Tween AnchoredMoveXTo(ObjectRef target, float x, float seconds);
Tween AnchoredMoveYTo(ObjectRef target, float y, float seconds);
Tween SizeDeltaTo(ObjectRef target, Vec2 sizeDelta, float seconds);

/// Arcs that rise `height` above the straight way. Linear unless told otherwise.
Tween JumpTo(ObjectRef target, Vec3 position, float height, int jumps, float seconds);
Tween LocalJumpTo(ObjectRef target, Vec3 position, float height, int jumps, float seconds);

Tween ScaleTo(ObjectRef target, Vec3 scale, float seconds);
Tween ScaleTo(ObjectRef target, float scale, float seconds);
Tween ScaleXTo(ObjectRef target, float x, float seconds);
Tween ScaleYTo(ObjectRef target, float y, float seconds);

/// The short way round.
Tween RotateTo(ObjectRef target, Quat rotation, float seconds);
Tween LocalRotateTo(ObjectRef target, Quat rotation, float seconds);
/// About the object's own axes, and past 360 degrees if need be.
Tween RotateBy(ObjectRef target, Vec3 degrees, float seconds);
Tween TurnToLookAt(ObjectRef target, Vec3 point, float seconds);

// A punch swings out by `strength` and settles where it began. `vibrato` is its swings a second, and `elasticity` how
// far, from 0 to 1, they reach to the other side.
Tween PunchScale(ObjectRef target, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(ObjectRef target, float strength, float seconds, int vibrato = 10, float elasticity = 1.f);
Tween PunchPosition(ObjectRef target, Vec3 strength, float seconds, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(ObjectRef target, Vec3 degrees, float seconds, int vibrato = 10, float elasticity = 1.f);

// A shake fades out and ends where it began. Each swing strays up to `randomness` degrees from straight back.
Tween ShakePosition(ObjectRef target, Vec3 strength, float seconds, int vibrato = 10, float randomness = 90.f);
/// In x and y.
Tween ShakePosition(ObjectRef target, float strength, float seconds, int vibrato = 10, float randomness = 90.f);
Tween ShakeScale(ObjectRef target, float strength, float seconds, int vibrato = 10, float randomness = 90.f);
Tween ShakeRotation(ObjectRef target, Vec3 degrees, float seconds, int vibrato = 10, float randomness = 90.f);
/// A shake of an offset that rests at zero, handed to `apply`, so that shakes which overlap can be added up. It dies
/// with its owner, and `KillTweens` on `subject` reaches it.
Tween ShakeOffset(const Tracked* owner, ObjectRef subject, Vec3 strength, float seconds, int vibrato, float randomness,
                  std::function<void(Vec3)> apply);

/// Types the text into the label letter by letter, from none to all; tags come whole and count as no letter.
Tween TypeText(Ref<Label> label, std::string text, float seconds);

// These reach the tweens of the object and of its components, and the sequences that the object itself owns. The steps
// of a sequence answer to their sequence alone.
void KillTweens(ObjectRef target);
void CompleteTweens(ObjectRef target);
bool IsTweening(ObjectRef target);
void KillTweensOwnedBy(const Tracked* owner);

/// The untyped form of `PropertyTo` and `ValueTo`. `read` may be empty when `From` follows.
Tween StartTween(Life target, Life subject, std::function<TweenValue()> read,
                 std::function<void(const TweenValue&)> write, TweenValue to, float seconds);

/// Tweens whatever `get(target)` reads and `set(target, value)` writes. The target is a reference, pointer or `Ref`.
template <class Target, class Get, class Set, class Value>
Tween PropertyTo(Target&& target, Get get, Set set, Value to, float seconds) {
    auto* object = Ref(target).Get();
    if (!object)
        return {};
    Life subject = object->GetLife();
    if constexpr (requires { object->Object(); })
        subject = object->Object().GetLife();
    const auto read = [object, get] { return TweenValue(std::invoke(get, *object)); };
    const auto write = [object, set](const TweenValue& value) { std::invoke(set, *object, value.As<Value>()); };
    return StartTween(object->GetLife(), subject, read, write, to, seconds);
}

/// Hands `apply` a float, vector or colour on its way from `from` to `to`.
template <class Value, class Apply>
Tween ValueTo(const Tracked* owner, Value from, Value to, float seconds, Apply apply) {
    const auto write = [apply](const TweenValue& value) { apply(value.As<Value>()); };
    return StartTween(
               {}, {}, [from] { return TweenValue(from); }, write, to, seconds)
        .OwnedBy(owner);
}

/// For a sprite, an image or a label.
template <class Target>
Tween ColorTo(Target&& target, Color color, float seconds) {
    return PropertyTo(
        target, [](auto& look) { return look.GetColor(); }, [](auto& look, Color value) { look.SetColor(value); },
        color, seconds);
}

/// For a fading group, a sprite, an image or a label.
template <class Target>
Tween FadeTo(Target&& target, float alpha, float seconds) {
    return PropertyTo(
        target, [](auto& look) { return look.Alpha(); }, [](auto& look, float value) { look.SetAlpha(value); }, alpha,
        seconds);
}

/// For a named float of a material. The name must outlive the tween, as a literal does.
template <class Target>
Tween MaterialFloatTo(Target&& material, const char* name, float value, float seconds) {
    return PropertyTo(
        material, [name](auto& look) { return look.GetFloat(name); },
        [name](auto& look, float now) { look.SetFloat(name, now); }, value, seconds);
}

/// For a material: the shift of its repeating pattern. With `Relative` it moves the pattern on by that much.
template <class Target>
Tween TextureOffsetTo(Target&& material, Vec2 offset, float seconds) {
    return PropertyTo(
        material, [](auto& look) { return look.TextureOffset(); },
        [](auto& look, Vec2 now) { look.SetTextureOffset(now); }, offset, seconds);
}

/// For an image.
template <class Target>
Tween FillTo(Target&& target, float fill, float seconds) {
    return PropertyTo(
        target, [](auto& image) { return image.FillAmount(); },
        [](auto& image, float value) { image.SetFillAmount(value); }, fill, seconds);
}

} // namespace Engine
