#pragma once

#include "playtest/Target.h"

namespace Playtest {

class Stage;

/// Touches the screen through real pointer events, and runs the frames that this takes.
class Finger {
public:
    explicit Finger(Stage& stage) : _stage(stage) {}

    bool IsDown() const { return _isDown; }

    void Tap(const Target& target);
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
