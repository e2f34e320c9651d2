#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {

/// The one current scene, and the objects that outlive scenes.
namespace Scenes {

/// Builds and wires a scene's objects under its root.
using Builder = std::function<void(SceneObject& root)>;

void Register(std::string path, Builder build);
bool IsRegistered(std::string_view path);

/// Changes the scene at the end of the frame. Throws for a path that is not registered.
void Load(std::string_view path);
/// As `Load`, but the change waits for `ActivateHeld`.
void LoadHeld(std::string_view path);
void ActivateHeld();

const std::string& CurrentPath();
/// In game time.
float SecondsSinceLoad();

/// Holds the top of the current scene: `Scenes::Root().AddChild("Name")` makes a new object.
SceneObject& Root();
/// Holds the objects that outlive scenes.
SceneObject& PersistentRoot();
/// Holds the templates' prototypes, asleep.
SceneObject& PrototypeRoot();
/// Lets the whole tree that `object` belongs to outlive scenes.
void KeepAcrossScenes(SceneObject& object);

template <class T>
T* Find(Search search = Search::ActiveOnly) {
    T* match = PersistentRoot().GetInChildren<T>(search);
    return match ? match : Root().GetInChildren<T>(search);
}

template <class T>
std::vector<T*> FindAll(Search search = Search::ActiveOnly) {
    std::vector<T*> matches = PersistentRoot().GetAllInChildren<T>(search);
    Root().CollectInChildren(search, matches);
    return matches;
}

/// Whether this frame changed the scene. It is not fit to be shown before it has started, in the next frame.
bool HasJustChanged();
void ApplyPendingChange();
/// Destroys every object, the persistent ones last.
void UnloadAll();

} // namespace Scenes
} // namespace Engine
