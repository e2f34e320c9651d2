/*
 * Builds one backdrop object per environment type under a common parent, and enters each in the
 * map of the QXEnvironment that it returns.
 */
#include "games/kitbag/scenes/common/Backdrops.h"

#include "engine/render/SpriteRenderer.h"

namespace Kitbag {

QXEnvironment& AddEnvironment(SceneObject& parent, Vec3 position, int sortingOrder) {
    QXEnvironment& environment = parent.AddChild("Environment", position).Add<QXEnvironment>();
    for (QXEnvironmentType type : ValuesOf<QXEnvironmentType>()) {
        // None borrows the Grassland picture and is the one backdrop left active, so there is a
        // picture from the start.
        const bool isPlaceholder = type == QXEnvironmentType::None;
        const std::string look = NameOf(isPlaceholder ? QXEnvironmentType::Grassland : type);
        SceneObject& backdrop = environment.Object().AddChild(NameOf(type));
        backdrop.Add<SpriteRenderer>("kitbag/art/worlds/backdrop@" + look, sortingOrder);
        backdrop.SetActive(isPlaceholder);
        environment._environmentMap[type] = backdrop;
    }
    return environment;
}

} // namespace Kitbag
