/*
 * Finds the layouts whose shape has changed and runs them again from the outermost parent that
 * they can affect. RebuildAll compares revision numbers to find them, while Rebuild takes one
 * object and its descendants regardless. Both end in Apply, which goes down the tree once for
 * widths and then once for heights.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

/// Layouts that keep resizing each other are left until the next frame.
constexpr int MaxPasses = 8;

std::vector<LayoutController*> runningControllers;
// The shape revision that RebuildAll last started from; while it is still the latest, there is
// nothing to do.
std::uint64_t settledRevision = 0;

template <class Visit>
bool ForEachController(const SceneObject& object, Visit visit) {
    bool hasAny = false;
    for (const auto& component : object.Components())
        if (auto* controller = dynamic_cast<LayoutController*>(component.get());
            controller && controller->IsEnabled()) {
            visit(*controller);
            hasAny = true;
        }
    return hasAny;
}

bool IsControlled(const SceneObject* object) {
    return object && ForEachController(*object, [](LayoutController&) {});
}

/// A change spreads upwards for as long as the parents are laid out by their children.
RectTransform& OutermostAffected(RectTransform& rect) {
    return IsControlled(rect.Parent()) ? OutermostAffected(*rect.Parent()->AsRect()) : rect;
}

template <class Visit>
void ForEachShownChild(const SceneObject& object, Visit visit) {
    // Asks for the child's own flag, not its parents', so that a tree under a hidden object can be
    // laid out too.
    for (SceneObject* child : object.Children())
        if (child->IsActiveSelf() && child->AsRect())
            visit(*child->AsRect());
}

} // namespace

void LayoutController::OnEnable() {
    MarkDirty();
    runningControllers.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(runningControllers, this);
}

void LayoutController::MarkDirty() {
    GetRect().MarkShapeChanged();
}

void Layout::Rebuild(ObjectRef object) {
    if (!object)
        return;
    if (IsControlled(object.Get()))
        RebuildFrom(*object->AsRect());
    RebuildBelow(*object);
}

void Layout::RebuildBelow(SceneObject& object) {
    const bool isControlled = IsControlled(&object);
    // Apply has already gone through the children of a controlled object, so here the search just
    // goes deeper. Below an uncontrolled one each child may start a layout of its own.
    ForEachShownChild(object, [&](RectTransform& child) { isControlled ? RebuildBelow(child) : Rebuild(child); });
}

void Layout::RebuildAll() {
    for (int pass = 0; pass < MaxPasses && settledRevision != RectTransform::LatestShapeRevision(); ++pass) {
        // Noted before the work, because layouts change shapes themselves: a revision that moves
        // on meanwhile brings another pass.
        settledRevision = RectTransform::LatestShapeRevision();
        for (const LayoutController* controller : runningControllers)
            if (controller->_seenRevision != controller->GetRect().ShapeRevision())
                RebuildFrom(OutermostAffected(controller->GetRect()));
    }
}

void Layout::RebuildFrom(RectTransform& root) {
    Apply(root, Horizontal);
    Apply(root, Vertical);
}

void Layout::Apply(RectTransform& rect, Axis axis) {
    if (!ForEachController(rect, [&](LayoutController& controller) { controller.SizeSelf(axis); }))
        return;
    // The order matters: an object takes its own size, then places its children within it, and
    // they then lay out their own children.
    ForEachController(rect, [&](LayoutController& controller) { controller.ArrangeChildren(axis); });
    ForEachShownChild(rect, [&](RectTransform& child) { Apply(child, axis); });
    // Recorded last, so that what this run did to the rectangle does not count as a new change.
    ForEachController(rect, [&](LayoutController& controller) { controller._seenRevision = rect.ShapeRevision(); });
}

float Layout::PreferredSize(const RectTransform& rect, Axis axis) {
    if (const auto* element = rect.Get<LayoutElement>(); element && element->Get().preferredSize[axis] >= 0.f)
        return element->Get().preferredSize[axis];
    // The group is asked first, so a panel with both a background image and a group takes its size
    // from its contents, not from the sprite.
    const PreferredSizeSource* source = rect.Get<LayoutGroup>();
    if (!source)
        source = rect.Get<PreferredSizeSource>();
    return source ? source->PreferredSize(axis) : rect.Size()[axis];
}

void LayoutElement::Set(Options options) {
    _options = options;
    GetRect().MarkShapeChanged();
}

float SizeFitter::FittedSize(Axis axis) const {
    return std::min(Layout::PreferredSize(GetRect(), axis), _limit[axis]);
}

void SizeFitter::SizeSelf(Axis axis) {
    // Fit::Height is 2, whose bit 0 is clear and bit 1 set, so the width is left alone and the
    // height is fitted.
    if (!Fits(axis))
        return;
    Vec2 size = GetRect().Size();
    size[axis] = FittedSize(axis);
    GetRect().SetSize(size);
}

} // namespace Engine
