#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// What a loadout pack holds at one stage of the game.
struct QXShopLoadoutPackOption {
    std::string ID;
    // Both list values of the latest unlocked world.
    std::vector<int> WorldsToBeOnShop;
    std::vector<int> WorldsForPopup;
    int LevelIncreaseAmount = 2;
    /// A weapon that is listed twice rises twice.
    std::vector<QXPlaceableName> WeaponsToUpgrade;
    int DiamondRewardAmount = 50;
    int UpgradeTokenRewardAmount = 250;

    void Fields(Record& record);
};

struct QXShopLoadoutPackConfig {
    static constexpr const char* Path = "kitbag/loadout-packs.json";

    std::vector<QXShopLoadoutPackOption> StarterPackOptions;
    std::vector<QXShopLoadoutPackOption> PremiumPackOptions;

    static void Register();
    static const QXShopLoadoutPackConfig& Get();

    const std::vector<QXShopLoadoutPackOption>& Options(bool isPremium) const {
        return isPremium ? PremiumPackOptions : StarterPackOptions;
    }

    void Fields(Record& record);
};

} // namespace Kitbag
