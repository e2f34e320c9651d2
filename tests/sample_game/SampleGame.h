#pragma once

#include "engine/host/GameDefinition.h"
#include "engine/scene/SceneObject.h"

namespace Sample {
using namespace Engine;

/// A game with no rules, on which the engine's hosts and playtest are tried.
GameDefinition Game();

/// "Sample/Showcase": every widget, effect and script on one screen. Its controls log what they get.
void BuildShowcase(SceneObject& root);
/// "Sample/Gallery": the whole widget kit, with cards in every script.
void BuildGallery(SceneObject& root);
/// "Sample/Board": a piece to drag, and keys that make things go wrong.
void BuildBoard(SceneObject& root);
/// "Sample/Feedback": a castle to hit and heal, a reward to collect, and buttons that ask for attention.
void BuildFeedback(SceneObject& root);
/// "Sample/World3D": a themed board with a road seen from above, and a lake below a shore in a second camera.
void BuildWorld3D(SceneObject& root);

} // namespace Sample
