/*
 * Fills a debugger page with buttons that run one cheat each and then close the debugger, followed
 * by a label and a button for interstitials. The table supplies the first group. Win and Lose
 * reach the game manager only when CheatScene::RequireBattle agrees, and the advert goes through
 * QXAdManager, so its waiting days and no-ads offer apply here too.
 */
#include "games/kitbag/debug/QXDebugOptions.h"

#include "engine/core/Time.h"
#include "games/kitbag/debug/CheatScene.h"
#include "games/kitbag/debug/CurrencyCheats.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

struct Option {
    const char* Name;
    void (*Apply)();
};

constexpr Option OptionsThatHideThePanel[] = {
    {"GetCoins", CurrencyCheats::GetCoins},
    {"GetDiamonds", CurrencyCheats::GetDiamonds},
    {"GetUpgradeTokens", CurrencyCheats::GetUpgradeTokens},
    {"MaxEachCurrency", CurrencyCheats::MaxEachCurrency},
    {"Win", QXDebugOptions::Win},
    {"Lose", QXDebugOptions::Lose},
    {"SetTimescaleToHalf", [] { Time::SetScale(0.5f); }},
    {"SetTimescaleToOne", [] { Time::SetScale(1.f); }},
    {"SetTimescaleToTwo", [] { Time::SetScale(2.f); }},
    {"SetTimescaleToThree", [] { Time::SetScale(3.f); }},
};

} // namespace

void QXDebugOptions::SetupScreen(Publisher::DebuggerScreen& screen) {
    // The button keeps a reference to its table entry. That holds because the table has static
    // storage; a local table would dangle.
    for (const Option& option : OptionsThatHideThePanel)
        screen.AddButton(option.Name, [&option] {
            option.Apply();
            Publisher::Services::Current().HideDebugger();
        });
    // Formatted once, so the label keeps the answer from the moment the page was set up.
    screen.AddLabel(fmt::format("InterstitialCanBeShown: {}", InterstitialCanBeShown()));
    screen.AddButton("ShowInterstitialAd", ShowInterstitialAd);
}

void QXDebugOptions::Win() {
    if (CheatScene::RequireBattle())
        QXGameManager::Instance()->DebugWin();
}

void QXDebugOptions::Lose() {
    if (CheatScene::RequireBattle())
        QXGameManager::Instance()->DebugLose();
}

bool QXDebugOptions::InterstitialCanBeShown() {
    return Publisher::Services::Current().CanShowInterstitial();
}

void QXDebugOptions::ShowInterstitialAd() {
    QXAdManager::Instance()->TryShowInterstitialAd({}, "");
}

} // namespace Kitbag
