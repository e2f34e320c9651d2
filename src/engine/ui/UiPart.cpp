/*
 * Builds the inherited state from the scene root downwards, so an object's enabled parts change
 * what its parent passed on.
 */
#include "engine/ui/UiPart.h"

namespace Engine {

UiState UiState::Of(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return (parent ? Of(*parent) : UiState()).Entering(object);
}

UiState UiState::Entering(const SceneObject& child) const {
    UiState state = *this;
    ForEachUiPart(child, [&](const UiPart& part) { part.Affect(state); });
    return state;
}

} // namespace Engine
