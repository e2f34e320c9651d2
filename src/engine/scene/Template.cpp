/*
 * Makes instances by running a template's build function inside BuildTree, and keeps one
 * prototype, made on first demand.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace Engine {

void BuildTree(const std::function<void()>& build) {
    Lifecycle::Build(build);
}

SceneObject& TemplateSource::Instantiate(const Placement& placement) {
    SceneObject* instance = nullptr;
    BuildTree([&] {
        instance = &Build(placement.parent ? *placement.parent : Scenes::Root());
        // The instance shares ownership of its template. The prototype does too, which is why
        // IsAbandoned compares with one rather than zero.
        instance->SetSource(shared_from_this());
        if (placement.position)
            instance->SetPosition(*placement.position);
        if (placement.rotation)
            instance->SetRotation(*placement.rotation);
    });
    return *instance;
}

SceneObject& TemplateSource::Prototype() {
    if (!_prototype)
        _prototype = Instantiate({.parent = Scenes::PrototypeRoot()});
    return *_prototype;
}

} // namespace Engine
