#pragma once

#include "engine/core/Input.h"
#include "playtest/Target.h"

namespace Playtest {

class Stage;

/// Touches the screen through real pointer events, and runs the frames that this takes.
class Finger {
public:
    explicit Finger(Stage& stage) : _stage(stage) {}

    bool IsDown() const { return _isDown; }

    void Tap(const Target& target);
    /// A press and a release of the right or the middle button, which leave the finger as it is.
    void Click(const Target& target, Engine::Input::PointerButton button);
    /// Turns the wheel by notches away from the user, over the target.
    void Wheel(float notches, const Target& target);
    void Drag(const Target& from, const Target& to);
    void Press(const Target& target);
    /// A piece that follows the finger ends with its pivot on the target, wherever it was taken hold of.
    void Move(const Target& target);
    void Release();
    /// For when the game has been told that the pointer is lost.
    void Forget();

private:
    void Glide(Vec2 point);
    void JumpTo(Vec2 point);
    void AlignPiece(const Target& target);
    void WaitForPiece();
    Vec2 MissOf(const Target& target) const;

    Stage& _stage;
    Vec2 _position{0.f};
    bool _isDown = false;
    Ref<SceneObject> _piece;
    Vec3 _pieceHome{0.f};
};

} // namespace Playtest
