#include "playtest/guides/FishingGuide.h"

#include "games/fishing/FishingGame.h"

namespace Playtest {

Guide FishingGuide() {
    return {.Game = _Fishing::Game(), .ScenePrefixes = {"_Fishing/"}};
}

} // namespace Playtest
