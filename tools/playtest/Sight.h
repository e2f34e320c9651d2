#pragma once

#include "engine/scene/SceneObject.h"
#include "playtest/Failure.h"

#include <optional>

namespace Playtest {

/// What a player can see of the running game. Points are pixels from the bottom left.
namespace Sight {

struct Text {
    SceneObject* Object;
    /// Without its tags.
    std::string Shown;
};

std::vector<Text> Texts();
/// The objects, shown or not, whose path ends with these names.
std::vector<SceneObject*> ObjectsAt(std::string_view pathEnd);
/// The visible world objects that have a collider to touch.
std::vector<SceneObject*> Touchables();
/// The world object that a ray through the point meets first, or null.
SceneObject* TouchableAt(Vec2 point);

/// Where a finger would touch the object; nothing when it is hidden or off screen.
std::optional<Vec2> TouchPoint(SceneObject& object);
/// Whether other UI would take a press on the visible object.
bool IsCovered(SceneObject& object);
/// Where a point of the world appears.
Vec2 Project(Vec3 point);
Rect Screen();

} // namespace Sight

/// Whether the path ends with these whole names.
bool PathEndsWith(std::string_view path, std::string_view end);

} // namespace Playtest
