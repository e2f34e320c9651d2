/*
 * Keeps a list of the running canvases, fits the overlays among them to the screen, turns screen
 * points into element space and back, and paints each canvas's tree. Painting walks down from the
 * canvas's object with a UiState that gathers opacity, clip and owner, and stops where another
 * canvas takes over. Enabling adds a canvas to the shared list and disabling removes it; the list
 * is put in order when Sorted is called.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

std::vector<Canvas*> runningCanvases;

/// Where a ray meets an element's plane, in the element's own space.
std::optional<Vec2> Intersect(const Ray& ray, const Mat4& world) {
    // Solves right * x + up * y + back * t = origin - position, then keeps x and y. The axes carry
    // the element's scale: with a scale of 2 and a position of 100, a ray at x = 110 gives 5. A
    // determinant near zero means a ray along the plane or an element scaled to nothing.
    const Vec3 right(world[0]), up(world[1]), back = -ray.Direction;
    const glm::mat3 basis(right, up, back);
    if (std::abs(glm::determinant(basis)) < 1e-12f)
        return std::nullopt;
    return Vec2(glm::inverse(basis) * (ray.Origin - Vec3(world[3])));
}

void PaintComponents(Painter& painter, const SceneObject& object, const UiState& state) {
    painter.Opacity = state.Alpha;
    // The stage test also keeps the canvas, itself a Drawable on the root object, from painting
    // itself again without end.
    for (const auto& component : object.Components())
        if (auto* drawable = dynamic_cast<Drawable*>(component.get()))
            if (drawable->IsRunning() && drawable->Stage() == DrawStage::InCanvas)
                drawable->Paint(painter);
}

void PaintTree(Painter& painter, const SceneObject& object, const UiState& state, const Rect& parentClip) {
    if (state.Alpha <= 0.f || state.Clip.IsEmpty() || object.LocalScale().x == 0.f || object.LocalScale().y == 0.f)
        return;
    const std::optional<Rect> outerClip = painter.Clip;
    // An unchanged clip is already in force, so the painter is touched just where a mask begins or
    // ends. The outer clip is put back at the end, or it would cut the siblings that follow.
    if (state.Clip != parentClip) {
        painter.SetTransform(glm::translate(Mat4(1.f), Forward * object.Position().z));
        painter.ClipTo(state.Clip);
    }
    PaintComponents(painter, object, state);
    for (const SceneObject* child : object.Children())
        if (child->IsActive())
            if (const UiState inner = state.Entering(*child); inner.Owner == state.Owner)
                PaintTree(painter, *child, inner, state.Clip);
    painter.Clip = outerClip;
}

} // namespace

Canvas& Canvas::AddOverlay(SceneObject& parent, std::string name, int sortingOrder) {
    RectTransform& rect = parent.AddRect(std::move(name));
    Canvas& canvas = rect.Add<Canvas>(sortingOrder);
    if (&canvas.Root() != &canvas)
        rect.Stretch();
    canvas.FitToScreen();
    return canvas;
}

Canvas& Canvas::AddWorld(SceneObject& parent, std::string name, Vec2 size, int sortingOrder, float worldUnitsPerUnit) {
    RectTransform& rect = parent.AddRect(std::move(name)).SetSize(size);
    rect.SetLocalScale(worldUnitsPerUnit);
    return rect.Add<Canvas>(sortingOrder, CanvasSpace::World);
}

const std::vector<Canvas*>& Canvas::Sorted() {
    // False sorts before true, so a world canvas of order 50 still comes before an overlay of
    // order -1. The creation index settles ties.
    const auto place = [](const Canvas* canvas) {
        return std::tuple(canvas->IsOverlay(), canvas->SortingOrder, canvas->CreationIndex());
    };
    // SortingOrder is a public field that can change unannounced, so the order is checked on each
    // call.
    if (!std::ranges::is_sorted(runningCanvases, {}, place))
        std::ranges::sort(runningCanvases, {}, place);
    return runningCanvases;
}

void Canvas::FitAllToScreen() {
    for (Canvas* canvas : runningCanvases)
        canvas->FitToScreen();
}

const Canvas& Canvas::Root() const {
    const SceneObject* parent = Object().Parent();
    const Canvas* outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->Root() : *this;
}

void Canvas::FitToScreen() {
    if (_space != CanvasSpace::Overlay)
        return;
    const Vec2 screen = glm::max(Vec2(Host::Current().ScreenSize()), 1.f);
    // For a reference of 1080 by 1920 on a screen of 1080 by 2400 the ratios are 1 and 1.25. The
    // smaller gives scale 1 and a size of 1080 by 2400; matching the height gives 1.25 and 864 by
    // 1920.
    const Vec2 ratio = screen / ReferenceSize;
    const float scale = MatchesHeight ? ratio.y : std::min(ratio.x, ratio.y);
    RectTransform& rect = GetRect();
    // Puts the lower left corner at the world's origin whatever the pivot, so that world positions
    // are pixels.
    const Vec3 position(screen * rect.Pivot(), 0.f);
    const bool fits = rect.LocalScale().x == scale && rect.SizeDelta() == screen / scale && rect.Position() == position;
    if (fits || &Root() != this)
        return;
    rect.SetAnchors(Anchor::Center, Anchor::Center).SetSizeDelta(screen / scale);
    rect.SetLocalScale(scale);
    rect.SetPosition(position);
}

std::optional<Vec2> Canvas::ScreenToLocal(const Transform& element, Vec2 screenPoint) const {
    if (IsOverlay())
        return Intersect({Vec3(screenPoint, 0.f), Forward}, element.WorldMatrix());
    const Camera* camera = Camera::Main();
    return camera ? Intersect(camera->ScreenToRay(screenPoint), element.WorldMatrix()) : std::nullopt;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const {
    const Camera* camera = IsOverlay() ? nullptr : Camera::Main();
    return camera ? Vec2(camera->WorldToScreen(worldPoint)) : Vec2(worldPoint);
}

void Canvas::Paint(Painter& painter) {
    const float opacity = painter.Opacity;
    PaintTree(painter, Object(), UiState::Of(Object()), UiState::Unclipped);
    painter.Opacity = opacity;
}

void Canvas::Affect(UiState& state) const {
    state.Owner = this;
    state.Clip = UiState::Unclipped;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    runningCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    std::erase(runningCanvases, this);
}

} // namespace Engine
