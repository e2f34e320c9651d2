/*
 * Declares a debugger page whose actions are static, so that plain function pointers can hold
 * them.
 */
#pragma once

#include "games/kitbag/Namespaces.h"
#include "publisher/DebuggerPage.h"

namespace Kitbag {

/// The game's options on the debug panel.
class QXDebugOptions : public Publisher::DebuggerPage {
public:
    std::string GetTitle() const override { return "Options"; }
    // Lower than the 0 of ZephrinCustomDebugger, so the two pages never tie.
    int GetOrderIndex() const override { return -1; }
    void SetupScreen(Publisher::DebuggerScreen& screen) override;

    static void Win();
    static void Lose();
    static bool InterstitialCanBeShown();
    static void ShowInterstitialAd();
};

} // namespace Kitbag
