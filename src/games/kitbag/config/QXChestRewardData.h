/*
 * Describes what a chest gives: amounts of currency, pieces of equipment, or both.
 */
#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

struct QXRewardAmountPair {
    QXCurrencyType Reward = QXCurrencyType::None;
    int Amount = 0;

    void Fields(Record& record);
};

// ConfigID and RarityIndex are keys into the equipment tables, and Fields refuses a pair with an
// unknown half.
struct QXChestEquipmentRewardData {
    std::string ConfigID;
    int RarityIndex = 0;
    int Amount = 0;

    void Fields(Record& record);
};

/// One of a world's small chests.
struct QXChestRewardData {
    int RewardWave = 0;
    std::vector<QXRewardAmountPair> Rewards;
    std::vector<QXChestEquipmentRewardData> EquipmentRewards;

    void Fields(Record& record);
};

} // namespace Kitbag
