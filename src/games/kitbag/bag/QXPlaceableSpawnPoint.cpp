/*
 * Links a piece to a slot and parts them again, keeping both directions in step: the slot's
 * Placeable and the piece's spawn point.
 */
#include "games/kitbag/bag/QXPlaceableSpawnPoint.h"

#include "engine/tween/Tweens.h"

namespace Kitbag {

namespace {

constexpr float GlideSeconds = 0.2f;

} // namespace

void QXPlaceableSpawnPoint::GetPlaceable(IPlaceable& placeable) {
    Placeable = &placeable;
    SceneObject& piece = placeable.GetObject();
    piece.SetParent(Object());
    piece.SetLocalScale(1.f);
    piece.SetLocalPosition(-placeable.GetVisualCenter());
    placeable.SetSpawnPoint(this);
    OnPlaceableStateChanged.Raise();
}

void QXPlaceableSpawnPoint::ReleasePlaceable(bool notify) {
    if (Placeable)
        Placeable->SetSpawnPoint(nullptr);
    Placeable = nullptr;
    // Undoes whatever SlideTo moved, so the empty slot waits at its resting place.
    Object().SetLocalPosition(RestPosition);
    if (notify)
        OnPlaceableStateChanged.Raise();
}

void QXPlaceableSpawnPoint::SlideTo(float worldX) {
    SceneObject& piece = Placeable->GetObject();
    const Vec3 piecePosition = piece.Position();
    Object().Translate(Right * (worldX - Object().Position().x));
    // The piece is a child and was carried along by the slot. Putting it back where it was gives
    // the glide its starting point. The slot must be occupied.
    piece.SetPosition(piecePosition);
    Placeable->MoveTween().Kill();
    Placeable->SetMoveTween(LocalMoveTo(piece, -Placeable->GetVisualCenter(), GlideSeconds));
}

} // namespace Kitbag
