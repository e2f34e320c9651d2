/*
 * Turns a script's gestures into queued pointer events, stepping the stage after each so that the
 * game handles them frame by frame. Press remembers the piece under the finger and where it was;
 * Move glides, then corrects the finger until a piece that follows it is on target; Release lets
 * go of both.
 */
#include "playtest/Finger.h"

#include "engine/core/Input.h"
#include "playtest/Sight.h"
#include "playtest/Stage.h"

namespace Playtest {

namespace {

// A glide from x 0 to x 120 moves 10 per frame and ends exactly on the target.
constexpr int GlideFrames = 12;
constexpr int MostCorrections = 4;
constexpr int MostFramesToSettle = 30;
constexpr float CloseEnough = 0.25f;

bool IsInWorld(Ref<SceneObject> object) {
    return object && !object->AsRect();
}

} // namespace

void Finger::Tap(const Target& target) {
    Press(target);
    Release();
}

void Finger::Click(const Target& target, Input::PointerButton button) {
    Input::QueuePointerDown(target.Point, button);
    _stage.Step();
    Input::QueuePointerUp(target.Point, button);
    _stage.Step();
}

void Finger::Wheel(float notches, const Target& target) {
    // A finger already over the target spends no extra frame on moving.
    if (target.Point != _position)
        JumpTo(target.Point);
    Input::QueueWheel({0.f, notches});
    _stage.Step();
}

void Finger::Drag(const Target& from, const Target& to) {
    Press(from);
    Move(to);
    Release();
}

void Finger::Press(const Target& target) {
    if (_isDown)
        Fail("the finger is down already: release comes first");
    _piece = target.Object ? target.Object.Get() : Sight::TouchableAt(target.Point);
    _pieceHome = _piece ? _piece->Position() : Vec3(0.f);
    _isDown = true;
    _position = target.Point;
    Input::QueuePointerDown(_position);
    _stage.Step();
}

void Finger::Move(const Target& target) {
    Glide(target.Point);
    // A piece that has not left its place since the press is not being dragged, so there is
    // nothing to align.
    if (IsInWorld(_piece) && _piece->Position() != _pieceHome)
        AlignPiece(target);
}

void Finger::Release() {
    _stage.RequireGame();
    // The state is cleared before the step, so the finger counts as up even if that step throws.
    Forget();
    Input::QueuePointerUp(_position);
    _stage.Step();
}

void Finger::Forget() {
    _isDown = false;
    _piece = nullptr;
}

void Finger::Glide(Vec2 point) {
    const Vec2 start = _position;
    for (int frame = 1; frame <= GlideFrames; ++frame)
        JumpTo(Lerp(start, point, float(frame) / GlideFrames));
}

void Finger::JumpTo(Vec2 point) {
    _position = point;
    Input::QueuePointerMove(point);
    _stage.Step();
}

/// Games hold a piece at an offset from the finger, so this does as a player does: look, and correct.
void Finger::AlignPiece(const Target& target) {
    WaitForPiece();
    for (int attempt = 0; attempt < MostCorrections && glm::length(MissOf(target)) > CloseEnough; ++attempt) {
        const Vec2 before = _position, miss = MissOf(target);
        JumpTo(before + miss);
        WaitForPiece();
        // A miss of 40 must shrink below 20; otherwise the piece is not following, and the finger
        // goes back to where it was.
        const bool hasFollowed = glm::length(MissOf(target)) < glm::length(miss) * 0.5f;
        if (!hasFollowed)
            return JumpTo(before);
    }
}

void Finger::WaitForPiece() {
    for (int frame = 0; _piece && frame < MostFramesToSettle; ++frame) {
        const Vec2 before = Sight::Project(_piece->Position());
        _stage.Step();
        // Settled means moving less than 0.025 on screen in one frame. The piece is tested again
        // because the step may have cleared it.
        if (_piece && glm::distance(Sight::Project(_piece->Position()), before) < CloseEnough * 0.1f)
            return;
    }
}

Vec2 Finger::MissOf(const Target& target) const {
    if (!_piece)
        return Vec2(0.f);
    if (!IsInWorld(target.Object) || target.Object == _piece)
        return target.Point - Sight::Project(_piece->Position());
    // A lifted piece floats in front of the place where it will land.
    const Vec3 goal = target.Object->Position();
    // Both points are projected at the goal's depth, so the piece's own depth does not count as a
    // miss.
    return Sight::Project(goal) - Sight::Project(Vec3(Vec2(_piece->Position()), goal.z));
}

} // namespace Playtest
