#pragma once

#include "engine/scene/RectTransform.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
}

namespace _Fishing {

class FTUEGame;

/// The lesson's four overlays over `screen`, each with the button that moves it on, all hidden.
FTUEGame& AddTutorial(RectTransform& screen, Button& playButton);

} // namespace _Fishing
