#pragma once

#include "engine/render/Sprite.h"
#include "games/gate_run/gates/VJGateType.h"
#include "games/gate_run/run/VJChestReward.h"

#include <vector>

namespace Engine {
class Record;
}

namespace VJ {

/// How a reward is shown: its title (a skill's name) and its picture.
struct VJRewardInfo {
    VJChestReward Reward = VJChestReward::FlatGold;
    std::string PrettyName;
    Sprite Icon;

    void Fields(Record& record);
};

/// The rewards a chest after a gate of one type may offer.
struct VJChestRewardData {
    VJGateType GateType = VJGateType::None;
    std::vector<VJChestReward> Rewards;

    void Fields(Record& record);
};

/// The reward tables and their looks, read from content/gate_run/tables/rewards.json.
struct VJRewardInfos {
    std::vector<VJRewardInfo> Infos;
    std::vector<VJChestRewardData> RewardList;

    static void Register();
    static const VJRewardInfos& Table();

    /// The first record for that reward; throws for one that has none.
    const VJRewardInfo& GetInfo(VJChestReward reward) const;

    void Fields(Record& record);
};

} // namespace VJ
