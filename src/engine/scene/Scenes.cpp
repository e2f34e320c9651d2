/*
 * Holds three roots, for the current scene, the persistent objects and the prototypes, and swaps
 * the scene on request. Load and LoadHeld only note the path; ApplyPendingChange later empties the
 * current root and runs the registered builder on it. A held request stays pending until
 * ActivateHeld clears the flag.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Template.h"

#include <map>

namespace Engine::Scenes {
namespace {

struct State {
    // The transparent comparison allows lookups by string_view without making a string.
    std::map<std::string, Builder, std::less<>> Builders;
    std::unique_ptr<SceneObject> Current = SceneObject::NewRoot(true);
    std::unique_ptr<SceneObject> Persistent = SceneObject::NewRoot(true);
    std::unique_ptr<SceneObject> Prototypes = SceneObject::NewRoot(false);
    std::string CurrentPath;
    std::string PendingPath;
    double LoadTime = 0.0;
    int LoadFrame = -1;
    bool IsHeld = false;
};

State& TheState() {
    // Made on first use, so registering works even during static initialisation.
    static State state;
    return state;
}

void Request(std::string_view path, bool held) {
    if (!IsRegistered(path))
        throw std::invalid_argument(fmt::format("There is no scene \"{}\".", path));
    // The latest request wins, including its held flag. An unknown path has thrown before this and
    // leaves the earlier request as it was.
    TheState().PendingPath = path;
    TheState().IsHeld = held;
}

void DropAbandonedPrototypes() {
    for (SceneObject* prototype : PrototypeRoot().Children())
        if (!prototype->Source() || prototype->Source()->IsAbandoned())
            Destroy(prototype);
}

} // namespace

void Register(std::string path, Builder build) {
    TheState().Builders[std::move(path)] = std::move(build);
}
bool IsRegistered(std::string_view path) {
    return TheState().Builders.contains(path);
}

void Load(std::string_view path) {
    Request(path, false);
}
void LoadHeld(std::string_view path) {
    Request(path, true);
}
void ActivateHeld() {
    TheState().IsHeld = false;
}

const std::string& CurrentPath() {
    return TheState().CurrentPath;
}
float SecondsSinceLoad() {
    return float(Time::PreciseNow() - TheState().LoadTime);
}

SceneObject& Root() {
    return *TheState().Current;
}
SceneObject& PersistentRoot() {
    return *TheState().Persistent;
}
SceneObject& PrototypeRoot() {
    return *TheState().Prototypes;
}

// Climbs to the topmost object and moves that, so the tree stays in one piece.
void KeepAcrossScenes(SceneObject& object) {
    if (object.Parent())
        KeepAcrossScenes(*object.Parent());
    else
        object.SetParent(PersistentRoot(), false);
}

bool HasJustChanged() {
    return TheState().LoadFrame == Time::FrameCount();
}

void ApplyPendingChange() {
    State& state = TheState();
    if (state.PendingPath.empty() || state.IsHeld)
        return;
    // Emptied before the build, so that a Load called by the builder stays pending for the next
    // change.
    const std::string path = std::exchange(state.PendingPath, {});
    Lifecycle::DestroyChildrenNow(Root());
    // Comes after the old scene is destroyed, as its objects may have held the last other
    // references to a template.
    DropAbandonedPrototypes();
    state.CurrentPath = path;
    state.LoadFrame = Time::FrameCount();
    state.LoadTime = Time::PreciseNow();
    Guarded([&] { BuildTree([&] { state.Builders.at(path)(Root()); }); });
}

void UnloadAll() {
    // The current root is emptied again after the persistent one, to catch objects that were added
    // there meanwhile.
    for (SceneObject* root : {&Root(), &PersistentRoot(), &Root(), &PrototypeRoot()})
        Lifecycle::DestroyChildrenNow(*root);
    // Cleared last, which also drops a load requested during the destruction.
    TheState().CurrentPath.clear();
    TheState().PendingPath.clear();
}

} // namespace Engine::Scenes
