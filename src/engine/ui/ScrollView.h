#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// Moves its content with the finger and the wheel, lets it glide, and springs it back into range. It runs on real
/// time. Content that is smaller than the view rests at the view's top left.
class ScrollView : public Component, public UiPart, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> Content;
    /// The window on the content, which usually has a `ClipMask`; by default this object.
    Ref<RectTransform> Viewport;
    bool IsHorizontal = false;
    bool IsVertical = true;
    /// Whether a drag may pull the content past its ends.
    bool IsElastic = true;
    bool HasInertia = true;

    /// Raised with the normalized position, late in a frame in which the content moved.
    Event<Vec2> OnValueChanged;

    RectTransform& View() const { return Viewport ? *Viewport : GetRect(); }
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

    /// In canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0.f); }
    bool IsDragging() const { return _isDragging; }

    bool TakesPresses() const override { return true; }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragging = false; }
    void OnWheel(Vec2 notches) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The anchored positions at which the content fills the view.
    Rect Range() const;
    Vec2 ToViewPoint(Vec2 screenPoint) const;
    void SetNormalized(int axis, float position);
    /// Only along the axes that scroll.
    void MoveTo(Vec2 position);
    void Glide(float seconds);

    bool _isDragging = false;
    Vec2 _grabOffset{0.f};
    Vec2 _velocity{0.f};
    Vec2 _lastPosition{0.f};
};

} // namespace Engine
