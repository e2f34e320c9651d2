/*
 * Turns drags, wheel steps and leftover speed into the content's anchored position, measured
 * against the span that Range works out afresh from the present sizes. OnBeginDrag fixes the
 * offset between content and finger, OnDrag follows it, and OnLateFrame glides when nothing drags
 * and measures speed while something does. Drag, wheel and glide write through MoveTo, which holds
 * still the axes that don't scroll.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

/// The share of its speed that gliding content keeps after a second.
constexpr float GlideRetention = 0.135f;
constexpr float Negligible = 0.01f;
constexpr float RestingSpeed = 5.f;
// These three are rates, per second.
constexpr float SpringRate = 14.f;
constexpr float OvershootBraking = 40.f;
constexpr float SpeedSmoothing = 20.f;
constexpr float UnitsPerWheelNotch = 140.f;

Vec2 ClampInto(Vec2 point, const Rect& range) {
    return glm::clamp(point, range.Min, range.Max);
}

/// Follows the finger ever less, and never further than the view is large.
Vec2 RubberBand(Vec2 pull, Vec2 viewSize) {
    // The result nears viewSize without reaching it: a pull of 200 in a view of 400 gives 110 /
    // 1.275, about 86.
    const Vec2 give = 0.55f * pull;
    return give / (1.f + glm::abs(give) / glm::max(viewSize, 1.f));
}

} // namespace

Rect ScrollView::Range() const {
    const Vec2 size = Content->Size();
    const Rect view = View().LocalRect();
    const Vec2 bottomLeft = Vec2(Content->LocalPosition()) + Content->LocalRect().Min;
    // bottomLeft is in the space of the content's parent and view.Min in the view's own, so this
    // relies on the content lying directly in the view.
    const Vec2 flushBottomLeft = Content->AnchoredPosition() + view.Min - bottomLeft;
    const Vec2 flushTopLeft = flushBottomLeft + Vec2(0.f, view.Size().y - size.y);
    // Content 1000 high in a view of 400 hides 600: Min.y shows its top, and 600 further up Max.y
    // shows its bottom. With nothing hidden, both coincide.
    const Vec2 hidden = glm::max(size - view.Size(), 0.f);
    return {flushTopLeft - Vec2(hidden.x, 0.f), flushTopLeft + Vec2(0.f, hidden.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 span = range.Size(), travelled = range.Max - Content->AnchoredPosition();
    // Without a span the content rests at the top left, which is x = 0 and y = 1.
    return {span.x > 0.f ? travelled.x / span.x : 0.f, span.y > 0.f ? travelled.y / span.y : 1.f};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(Horizontal, position.x);
    SetNormalized(Vertical, position.y);
}

void ScrollView::SetNormalized(int axis, float position) {
    // Range reads the content's size, so pending layout has to be applied first.
    Layout::Rebuild(Content);
    const Rect range = Range();
    Vec2 anchored = Content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(range.Max[axis], range.Min[axis], position);
    Content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0.f;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? IsHorizontal : IsVertical;
}

Vec2 ScrollView::ToViewPoint(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::Of(Object());
    return canvas ? canvas->ScreenToLocal(View(), screenPoint).value_or(Vec2(0.f)) : Vec2(0.f);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!Content)
        return;
    _isDragging = true;
    // The grip is taken where the pointer was a frame ago, so this frame's travel counts in the
    // OnDrag that follows.
    _grabOffset = Content->AnchoredPosition() - ToViewPoint(event.Position - event.Delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_isDragging || !Content)
        return;
    const Vec2 wanted = ToViewPoint(event.Position) + _grabOffset;
    const Vec2 allowed = ClampInto(wanted, Range());
    MoveTo(IsElastic ? allowed + RubberBand(wanted - allowed, View().Size()) : allowed);
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!Content)
        return;
    const Vec2 step = IsVertical ? -notches : Vec2(notches.y - notches.x, 0.f);
    StopMovement();
    MoveTo(ClampInto(Content->AnchoredPosition() + step * UnitsPerWheelNotch, Range()));
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 present = Content->AnchoredPosition();
    position = {IsHorizontal ? position.x : present.x, IsVertical ? position.y : present.y};
    if (glm::distance(position, present) > Negligible)
        Content->SetAnchoredPosition(position);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0.f)
        return;
    // The range must be that of the content as it will be drawn.
    Layout::RebuildAll();
    if (!_isDragging)
        Glide(seconds);
    const Vec2 position = Content->AnchoredPosition();
    const Vec2 travel = position - std::exchange(_lastPosition, position);
    // Frames without travel are sampled too, so a finger that rests before letting go leaves
    // little speed to glide on.
    if (_isDragging && HasInertia)
        _velocity = Lerp(_velocity, travel / seconds, SpeedSmoothing * seconds);
    if (travel != Vec2(0.f))
        OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
    const Vec2 position = Content->AnchoredPosition() + _velocity * seconds;
    const Vec2 allowed = ClampInto(position, Range());
    Vec2 overshoot = position - allowed;
    for (const Axis axis : {Horizontal, Vertical}) {
        const bool isInRange = std::abs(overshoot[axis]) <= Negligible;
        // Decay by elapsed time doesn't depend on the frame rate: in range, 1000 units a second
        // drop to 135 after one second.
        _velocity[axis] *= isInRange ? std::pow(GlideRetention, seconds) : std::exp(-OvershootBraking * seconds);
        if (std::abs(_velocity[axis]) < RestingSpeed)
            _velocity[axis] = 0.f;
        // Exponential decay alone would not arrive at the edge, so the last half unit is dropped.
        const bool hasSettled = !IsElastic || std::abs(overshoot[axis]) < 0.5f;
        overshoot[axis] *= hasSettled ? 0.f : std::exp(-SpringRate * seconds);
    }
    MoveTo(allowed + overshoot);
}

void ScrollView::OnDisable() {
    // The router sends no OnEndDrag to a component that isn't running, so the drag has to end
    // here.
    _isDragging = false;
    StopMovement();
}

} // namespace Engine
