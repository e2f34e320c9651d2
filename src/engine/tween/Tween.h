#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Curve;
class TweenNode;

enum class Loop : std::uint8_t { Restart, BackAndForth };

/// Whatever a tween changes, as four numbers.
struct TweenValue : glm::vec4 {
    TweenValue(glm::vec4 value) : glm::vec4(value) {}
    TweenValue(float value = 0.f) : glm::vec4(value) {}
    TweenValue(Vec2 value) : glm::vec4(value, 0.f, 0.f) {}
    TweenValue(Vec3 value) : glm::vec4(value, 0.f) {}
    TweenValue(Quat value) : glm::vec4(value.x, value.y, value.z, value.w) {}
    TweenValue(Color value) : glm::vec4(value.R, value.G, value.B, value.A) {}

    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Quat>)
            return Quat(w, x, y, z);
        else if constexpr (std::is_same_v<T, Color>)
            return {x, y, z, w};
        else if constexpr (std::is_same_v<T, float>)
            return x;
        else
            return T(glm::vec4(*this));
    }
};

/// A handle to a running tween; "engine/tween/Tweens.h" has the functions that start them. It is cheap to copy and safe
/// to keep: once the tween is over, every call does nothing. Nothing runs until the frame's next tween update.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenNode& node);

    /// Not yet completed or killed, and its owner and target still exist.
    bool IsAlive() const { return Node() != nullptr; }
    bool IsPlaying() const;
    /// Delay and loops included.
    float Length() const;

    void Kill() const;
    /// Jumps to the end, running the callbacks that were still to come, and is over. An endless tween is only killed.
    void Complete() const;
    void Pause() const;
    void Resume() const;

    // Settings, chained on at creation; those of a sequence come after its steps.
    /// The default is `OutQuad`.
    Tween With(Ease ease) const;
    Tween With(const Curve& curve) const;
    /// Applies at once, whatever the delay.
    Tween From(TweenValue value) const;
    /// The end value is an offset from the start value.
    Tween Relative() const;
    /// The duration that was given is a speed, in units a second.
    Tween BySpeed() const;
    Tween Delay(float seconds) const;
    /// There and back is two loops.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween Forever(Loop loop = Loop::Restart) const;
    Tween RealTime(bool isRealTime = true) const;
    /// Dies with this owner as well as with its target. Needed whenever a callback captures a `this` that may go first.
    Tween OwnedBy(const Tracked* owner) const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    /// A routine can await a tween: it goes on once the tween is no longer alive.
    operator Wait() const;

private:
    friend class Sequence;
    friend class TweenNode;

    TweenNode* Node() const;
    template <class Change>
    Tween Configure(Change change) const;

    TweenNode* _node = nullptr;
    std::uint32_t _generation = 0;
};

/// Tweens and callbacks on one timeline. A step whose target is gone is skipped; the others keep their times.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A sequence with a null owner runs until it is over or killed.
    explicit Sequence(const Tracked* owner);
    explicit Sequence(const Tracked& owner) : Sequence(&owner) {}
    template <class T>
    explicit Sequence(const Ref<T>& owner) : Sequence(owner ? Sequence(owner.Get()) : Sequence()) {}

    /// After everything so far.
    Sequence Append(Tween step) const;
    /// Together with the step that was appended last.
    Sequence Join(Tween step) const;
    Sequence Insert(float time, Tween step) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Action callback) const;
    Sequence CallAt(float time, Action callback) const;
};

/// Calls back once after that much game time, unless the owner has gone.
template <class Owner>
Tween After(const Owner& owner, float seconds, Action callback) {
    return Sequence(owner).Wait(seconds).OnComplete(std::move(callback));
}

} // namespace Engine
