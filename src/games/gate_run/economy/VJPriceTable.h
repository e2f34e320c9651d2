/*
 * Declares the price table as two groups, one for upgrade cards and one for chests, each with its
 * own checks.
 */
#pragma once

#include "games/gate_run/Namespaces.h"

namespace Engine {
class Record;
}

namespace VJ {

/// The prices that the menu's cards and chests are built with, from content/gate_run/tables/prices.json.
struct VJPriceTable {
    struct Cards {
        // These have the same names and defaults as the price fields of VJInGameUpgradeCard, whose
        // PriceFor gives the formula.
        int BaseUpgradeCost = 100;
        float UpgradeCostGrowthRate = 1.1f;
        float UpgradeCostExponent = 1.1f;

        void Fields(Record& record);
    };
    struct Chests {
        int PurchaseOnePrice = 49;
        int PurchaseTenPrice = 349;
        // In the ranges below, the maximum is itself never paid, as the check in Fields assumes.
        int GoldPerChestMin = 90;
        int GoldPerChestMax = 180;
        int DiamondPerChestMin = 5;
        int DiamondPerChestMax = 85;
        int TokenPerChestMin = 10;
        int TokenPerChestMax = 75;

        void Fields(Record& record);
    };

    Cards UpgradeCards;
    Chests TreasureChests;

    static void Register();
    static const VJPriceTable& Get();

    void Fields(Record& record);
};

} // namespace VJ
