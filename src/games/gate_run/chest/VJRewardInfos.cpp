/*
 * Reads the reward table from JSON and rejects content that a chest could not use. Register gives
 * Assets a loader under the same path that Table later asks for. The Fields methods name the keys
 * to read and add checks, each covering what its own record can see. GetInfo then looks up a
 * reward's title and icon.
 */
#include "games/gate_run/chest/VJRewardInfos.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Record.h"

#include <algorithm>

namespace VJ {
namespace {

constexpr const char* TablePath = "gate_run/tables/rewards.json";

/// Offered nowhere: they do nothing when taken, or belong to the run from its start.
bool IsNeverOffered(VJChestReward reward) {
    return reward == VJChestReward::CloseBomb || reward == VJChestReward::ManaRegen ||
           reward == VJChestReward::ManaRegenPlus || reward == VJChestReward::ManaRegenPlusPlus;
}

} // namespace

void VJRewardInfo::Fields(Record& record) {
    record.Required("Reward", Reward).Required("PrettyName", PrettyName).Required("Icon", Icon);
}

void VJChestRewardData::Fields(Record& record) {
    record.Required("GateType", GateType).Required("Rewards", Rewards);
    record.Check(std::ranges::none_of(Rewards, IsNeverOffered), "a reward that does nothing is offered");
    // A chest's three offers are distinct rewards of one list.
    record.Check(GateType == VJGateType::Skill || Rewards.size() >= 3, "a gate type needs at least three rewards");
}

void VJRewardInfos::Fields(Record& record) {
    record.Required("Infos", Infos).Required("RewardList", RewardList);
    // This check belongs to the outer record, because it compares the offers in RewardList with
    // Infos and needs both to be read first.
    const auto hasInfo = [this](VJChestReward reward) {
        return std::ranges::any_of(Infos, [reward](const VJRewardInfo& info) { return info.Reward == reward; });
    };
    for (const VJChestRewardData& data : RewardList)
        record.Check(std::ranges::all_of(data.Rewards, hasInfo), "an offered reward has no info");
    // Skill lists do not count towards the three: two other lists and one Skill list give 2 and
    // fail the check.
    const auto isMixed = [](const VJChestRewardData& data) { return data.GateType != VJGateType::Skill; };
    record.Check(std::ranges::count_if(RewardList, isMixed) >= 3, "a random chest needs three lists to mix");
}

void VJRewardInfos::Register() {
    Assets::Register<VJRewardInfos>(TablePath, [] { return Content::Load<VJRewardInfos>(TablePath); });
}

const VJRewardInfos& VJRewardInfos::Table() {
    return Assets::Load<VJRewardInfos>(TablePath);
}

const VJRewardInfo& VJRewardInfos::GetInfo(VJChestReward reward) const {
    // The result is a reference into Infos, so it holds only as long as that vector is left
    // unchanged.
    const auto info = std::ranges::find(Infos, reward, &VJRewardInfo::Reward);
    if (info == Infos.end())
        throw std::out_of_range("There is no reward info for " + NameOf(reward) + ".");
    return *info;
}

} // namespace VJ
