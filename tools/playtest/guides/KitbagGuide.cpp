#include "playtest/guides/KitbagGuide.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/menu/QXSmallChestUI.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/settings/SettingsUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "playtest/Sight.h"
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

/// What a moment changes. A player may press pause just then: the game must not lock, whatever opens at that frame.
struct Moments {
    bool CastleDown = false;
    bool EndShown = false;
    int Chests = 0;
    bool PurchasePending = false;
    int Diamonds = 0;

    static Moments Now() {
        const Ref<QXGameManager> game = QXGameManager::Instance();
        return {.CastleDown = game && game->ReviveManager->RevivePopupWaitingResult(),
                .EndShown = game && game->_endUI->Object().IsActive(),
                .Chests = QXSmallChestUI::ClaimedChestCount(),
                .PurchasePending = QXIAPWrapper::IsAlive() && QXIAPWrapper::Instance()->IsPurchasePending(),
                .Diamonds = QXCurrencyManager::Diamond()};
    }

    /// A fall, a victory or a defeat, a chest, and a purchase as it begins, ends or is paid for in diamonds.
    bool Follows(const Moments& before) const {
        return (CastleDown && !before.CastleDown) || (EndShown && !before.EndShown) || Chests > before.Chests ||
               PurchasePending != before.PurchasePending || Diamonds < before.Diamonds;
    }
};

bool PauseMoment() {
    static Moments last = Moments::Now();
    const Moments now = Moments::Now();
    return now.Follows(std::exchange(last, now));
}

std::optional<Target> PauseButton() {
    const SettingsUI* settings = Scenes::Find<SettingsUI>();
    if (!settings || !settings->_settingsButton || !Sight::TouchPoint(settings->_settingsButton->Object()))
        return std::nullopt;
    return Target::Of(settings->_settingsButton->Object());
}

/// The player's castle with little health left, or a wave with one foe left.
bool MomentNear() {
    constexpr float LowHealth = 0.25f;
    const Ref<QXGameManager> game = QXGameManager::Instance();
    const Ref<QXCastle> castle = QXCastle::OfBattle();
    if (!game || !castle || !game->IsBattleStarted() || castle->CurrentHealth() <= 0.f)
        return false;
    return castle->CurrentHealth() <= LowHealth * castle->MaxHealth() ||
           game->EnemyAIController->EnemyCountInWave() == 1;
}

/// The edge of the settings' dimmer, beside the panel, which closes them.
std::optional<Target> ResumeButton() {
    constexpr float Inset = 4.f;
    const SettingsUI* settings = Scenes::Find<SettingsUI>();
    if (!settings || !settings->_closingBackground || !settings->_closingBackground->IsActive())
        return std::nullopt;
    const std::optional<Rect> dimmer = Ui::VisibleRect(*settings->_closingBackground);
    if (!dimmer)
        return std::nullopt;
    return Target{{dimmer->Min.x + Inset, dimmer->Center().y}, settings->_closingBackground};
}

} // namespace

Guide KitbagGuide() {
    return {.Game = Kitbag::Game(),
            .ScenePrefixes = {"__QX/", "GameLoader/"},
            .Autoplay = Autoplay,
            .SensibleMoves = Fight,
            .PauseMoment = PauseMoment,
            .PauseButton = PauseButton,
            .MomentNear = MomentNear,
            .ResumeButton = ResumeButton};
}

} // namespace Playtest
