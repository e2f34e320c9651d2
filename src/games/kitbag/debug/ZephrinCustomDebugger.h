#pragma once

#include "engine/core/Color.h"
#include "games/kitbag/Namespaces.h"
#include "publisher/DebuggerPage.h"

namespace Kitbag {

/// The testers' page of cheats in the publisher's debugger.
class ZephrinCustomDebugger : public Publisher::DebuggerPage {
public:
    std::string GetTitle() const override { return "Zephrin Cheats"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Publisher::DebuggerScreen& screen) override;

    static void UnlockAllLevels();
    static void GetEachCastleEquipment();
    static void MaxWeaponKillCounts();
    static void ToggleGameCanvas(bool hidden);
    static void ToggleGreenLevel(bool green);
    /// Always opaque: whatever follows the sixth digit is ignored.
    static Color HexToColor(std::string_view hex);
};

} // namespace Kitbag
