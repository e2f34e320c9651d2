#include "playtest/guides/KitbagGuide.h"

#include "engine/ui/Button.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "playtest/autoplay/Autoplay.h"
#include "playtest/autoplay/Packer.h"

namespace Playtest {

namespace {

constexpr int MostSensibleMoves = 4;
constexpr float LongestWatchSeconds = 40.f;

bool IsPacking() {
    const Ref<QXGameManager> game = QXGameManager::Instance();
    return game && !game->IsWaveUnsaved() && !QXInputManager::Disabled;
}

/// Chance alone hardly ever packs a bag that can fight, and leaves a wave by the only button there is.
bool Fight(Stage& stage) {
    if (!IsPacking())
        return false;
    Hands hands(stage);
    for (int moves = 0; moves < MostSensibleMoves && IsPacking(); ++moves)
        QXFTUEManager::FTUEActive ? Packer(hands).MakeTaughtMove() : Packer(hands).MakeMove();
    if (IsPacking() && hands.Tap(QXGameManager::Instance()->StartButton))
        stage.WaitUntil(IsPacking, stage.Chance.Range(0.f, LongestWatchSeconds));
    return true;
}

} // namespace

Guide KitbagGuide() {
    return {.Game = Kitbag::Game(),
            .ScenePrefixes = {"__QX/", "GameLoader/"},
            .Autoplay = Autoplay,
            .SensibleMoves = Fight};
}

} // namespace Playtest
