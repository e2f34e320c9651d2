/*
 * Answers what can be seen and touched on the screen by asking the live scene, its cameras and its
 * UI, and keeps no state of its own. UI objects are placed by their visible rectangle, and world
 * objects by projecting a point of theirs through a camera. TouchPoint joins the two ways, and the
 * searches for touchable and covered objects build on it.
 */
#include "playtest/Sight.h"

#include "engine/core/Host.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Ui.h"

namespace Playtest {

namespace {

constexpr float Reach = 1000.f;

// Walks depth first, with a parent before its children. The name is compared first, which spares
// building most paths: for "Menu/Play" an object called "lay" passes that test, and the whole-name
// test then refuses it.
void CollectAt(const SceneObject& parent, std::string_view pathEnd, std::vector<SceneObject*>& matches) {
    for (SceneObject* child : parent.Children()) {
        if (pathEnd.ends_with(child->Name()) && PathEndsWith(child->Path(), pathEnd))
            matches.push_back(child);
        CollectAt(*child, pathEnd, matches);
    }
}

/// A pivot can lie beside its shape, so a collider's middle is the safer place.
Vec3 PlaceToTouch(const SceneObject& object) {
    // The 3D centre is in the object's own space and needs transforming. The 2D volume is already
    // in world space and lacks a depth, which the object's position supplies.
    if (const Collider* collider = object.Get<Collider>())
        return object.TransformPoint(collider->Center);
    if (const Collider2D* collider = object.Get<Collider2D>())
        return {Vec2(collider->WorldVolume().Center()), object.Position().z};
    return object.Position();
}

/// Through the camera drawn last that shows the object's layer there, in front of it; failing that, the main one.
std::optional<Vec2> WorldTouchPoint(const SceneObject& object) {
    // An object flattened to nothing in width or height cannot be seen; its depth does not matter.
    const Vec3 scale = object.WorldScale();
    if (!object.IsActive() || scale.x * scale.y == 0.f)
        return std::nullopt;
    const auto cameras = Camera::AllByDepth();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Vec3 point = (*camera)->WorldToScreen(PlaceToTouch(object));
        // The first camera that fits decides: if its point lies off the screen, the cameras
        // beneath are not tried.
        if ((*camera)->Shows(object.Layer()) && point.z > 0.f && (*camera)->PixelRect().Contains(Vec2(point)))
            return Sight::Screen().Contains(Vec2(point)) ? std::optional(Vec2(point)) : std::nullopt;
    }
    // Project hands the point back unprojected when there is no main camera, so the next line must
    // test for one.
    const Vec2 point = Sight::Project(PlaceToTouch(object));
    return Camera::Main() && Sight::Screen().Contains(point) ? std::optional(point) : std::nullopt;
}

} // namespace

std::vector<Sight::Text> Sight::Texts() {
    std::vector<Text> texts;
    for (Label* label : Scenes::FindAll<Label>())
        if (label->IsRunning() && label->Alpha() > 0.f && Ui::VisibleRect(label->Object()))
            if (std::string shown = label->PlainText(); !shown.empty())
                texts.push_back({&label->Object(), std::move(shown)});
    return texts;
}

std::vector<SceneObject*> Sight::ObjectsAt(std::string_view pathEnd) {
    std::vector<SceneObject*> matches;
    // Persistent objects come first, so they win where a caller takes the first of equals.
    CollectAt(Scenes::PersistentRoot(), pathEnd, matches);
    CollectAt(Scenes::Root(), pathEnd, matches);
    return matches;
}

std::vector<SceneObject*> Sight::Touchables() {
    std::vector<SceneObject*> objects;
    for (Collider* collider : Scenes::FindAll<Collider>())
        if (collider->IsRunning() && TouchPoint(collider->Object()))
            objects.push_back(&collider->Object());
    // Crowds in 2D have colliders too, but only a few answer a press.
    for (Collider2D* collider : Scenes::FindAll<Collider2D>())
        if (collider->IsRunning() && ObjectHandling<PressHandler>(&collider->Object()) &&
            TouchPoint(collider->Object()))
            objects.push_back(&collider->Object());
    return objects;
}

SceneObject* Sight::TouchableAt(Vec2 point) {
    const auto hit = Camera::Main() ? Physics::Raycast(Camera::Main()->ScreenToRay(point), Reach) : std::nullopt;
    return hit ? &hit->Object() : nullptr;
}

std::optional<Vec2> Sight::TouchPoint(SceneObject& object) {
    if (!object.AsRect())
        return WorldTouchPoint(object);
    const std::optional<Rect> rect = Ui::VisibleRect(object);
    return rect ? std::optional(rect->Center()) : std::nullopt;
}

// Call this only for an object that has a touch point, since value() throws without one. Its
// ancestors and descendants do not count as covering it, so a button is not covered by its own
// label.
bool Sight::IsCovered(SceneObject& object) {
    const SceneObject* top = Ui::ElementAt(TouchPoint(object).value());
    return top && top != &object && !top->IsDescendantOf(object) && !object.IsDescendantOf(*top);
}

Vec2 Sight::Project(Vec3 point) {
    return Camera::Main() ? Camera::Main()->WorldToScreen(point) : point;
}

Rect Sight::Screen() {
    return {Vec2(0.f), Vec2(Host::Current().ScreenSize())};
}

bool PathEndsWith(std::string_view path, std::string_view end) {
    // "Canvas/Menu/Play" ends with "Menu/Play" after a slash, but "lay" follows a P and is
    // refused. Equality is tested first, because for equal lengths the index would wrap below
    // zero.
    return path == end || (path.ends_with(end) && path[path.size() - end.size() - 1] == '/');
}

} // namespace Playtest
