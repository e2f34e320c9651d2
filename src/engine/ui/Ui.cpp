/*
 * Finds what lies under a screen point, UI first and then the world. ElementAt searches the
 * canvases from the last sorted to the first for an element that takes presses, and WorldObjectAt
 * casts rays through the cameras in reverse depth order. PressTargetAt and WheelTargetAt rise from
 * that hit to an object with a fitting handler, and LiveButtons uses the same path to test which
 * buttons a press would reach.
 */
#include "engine/ui/Ui.h"

#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

#include <ranges>

namespace Engine::Ui {
namespace {

bool TakesPresses(const SceneObject& object) {
    bool takes = false;
    ForEachUiPart(object, [&](const UiPart& part) { takes |= part.TakesPresses(); });
    return takes;
}

bool Covers(const RectTransform& rect, const UiState& state, Vec2 screenPoint) {
    const std::optional<Vec2> local = state.Owner->ScreenToLocal(rect, screenPoint);
    // The clip is in world space, so the local point is transformed before that test.
    return local && rect.LocalRect().Contains(*local) && state.Clip.Contains(rect.TransformPoint(Vec3(*local, 0.f)));
}

RectTransform* ElementIn(SceneObject& object, const UiState& state, Vec2 screenPoint) {
    // Rules out the whole subtree, not just this object.
    if (!state.BlocksPresses || state.Clip.IsEmpty())
        return nullptr;
    const std::vector<SceneObject*>& children = object.Children();
    // Children are asked before their parent and the last child first, so the later one wins where
    // siblings overlap.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->IsActive())
            continue;
        // Children that belong to another canvas are left out, as ElementAt goes through the
        // canvases one by one.
        if (const UiState inner = state.Entering(**child); inner.Owner == state.Owner)
            if (RectTransform* element = ElementIn(**child, inner, screenPoint))
                return element;
    }
    RectTransform* rect = object.AsRect();
    return rect && TakesPresses(object) && Covers(*rect, state, screenPoint) ? rect : nullptr;
}

template <class Handler>
SceneObject* TargetAt(Vec2 screenPoint) {
    // An element that is hit settles the matter even when no handler is found, so such UI still
    // shields the world behind it.
    if (RectTransform* element = ElementAt(screenPoint))
        return ObjectHandling<Handler>(element);
    // A collider can lie within the UI, which it does not press.
    for (SceneObject* object = WorldObjectAt(screenPoint); object && !object->AsRect(); object = object->Parent())
        if (!HandlersOn<Handler>(object).empty())
            return object;
    return nullptr;
}

bool IsReachable(const Button& button) {
    const std::optional<Rect> visible = VisibleRect(button.Object());
    // Only the centre of the visible part is tried, so a button covered there counts as
    // unreachable even if its edges are free.
    return visible && button.IsLive() && PressTargetAt(visible->Center()) == &button.Object();
}

} // namespace

RectTransform* ElementAt(Vec2 screenPoint) {
    for (const Canvas* canvas : Canvas::Sorted() | std::views::reverse)
        if (RectTransform* element = ElementIn(canvas->Object(), UiState::Of(canvas->Object()), screenPoint))
            return element;
    return nullptr;
}

SceneObject* WorldObjectAt(Vec2 screenPoint) {
    const auto cameras = Camera::AllByDepth();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Camera& looking = **camera;
        if (!looking.PixelRect().Contains(screenPoint))
            continue;
        const float reach = looking.FarPlane - looking.NearPlane;
        if (const auto hit = Physics::RaycastAny(looking.ScreenToRay(screenPoint), reach, looking.CullingMask))
            return &hit->Object();
        // What the views below show is painted over here.
        if (looking.ClearsBackground)
            return nullptr;
    }
    return nullptr;
}

SceneObject* PressTargetAt(Vec2 screenPoint) {
    return TargetAt<PressHandler>(screenPoint);
}

SceneObject* WheelTargetAt(Vec2 screenPoint) {
    return TargetAt<WheelHandler>(screenPoint);
}

bool IsPointerOverUi() {
    return ElementAt(Input::PointerPosition()) != nullptr;
}

std::optional<Rect> VisibleRect(const SceneObject& object) {
    if (!object.IsActive() || !object.AsRect())
        return std::nullopt;
    const UiState state = UiState::Of(object);
    const Rect world = object.AsRect()->WorldRect().Intersection(state.Clip);
    if (!state.Owner || state.Alpha <= 0.f || world.IsEmpty())
        return std::nullopt;
    const float depth = object.Position().z;
    const Vec2 first = state.Owner->WorldToScreen({world.Min, depth});
    const Vec2 second = state.Owner->WorldToScreen({world.Max, depth});
    const Rect screen{Vec2(0.f), Vec2(Host::Current().ScreenSize())};
    // The conversion may swap which corner is lower, so the two are sorted before intersecting.
    const Rect visible = screen.Intersection({glm::min(first, second), glm::max(first, second)});
    return visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

std::vector<Button*> LiveButtons() {
    std::vector<Button*> buttons;
    // The loop runs over a copy, as IsReachable calls Canvas::Sorted again within it.
    for (const Canvas* canvas : std::vector(Canvas::Sorted()))
        for (Button* button : canvas->Object().GetAllInChildren<Button>())
            if (Canvas::Of(button->Object()) == canvas && IsReachable(*button))
                buttons.push_back(button);
    return buttons;
}

} // namespace Engine::Ui
