/*
 * Runs the chest's panel: it draws three offers, opens, and takes one pick. Init chooses the
 * offers by the last gate, with skill gates handled apart from the rest. Show grows the panel and
 * lets taps count once it is fully open. SelectReward then closes the panel, sends the icon of the
 * picked line on its way and has VJChestManager grant the reward. _isOpen and RewardSelected
 * together limit this to one pick between two calls of Init.
 */
#include "games/gate_run/chest/VJChestUI.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/ListExtensions.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/gates/VJGateExplainerUI.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/skills_tab/SkillLists.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"

#include <algorithm>

namespace VJ {
namespace {

constexpr float OpenSeconds = 0.5f;
constexpr float CloseSeconds = 0.5f;

// Uses at(), so a list with fewer than three rewards throws instead of giving an offer that does
// not exist.
std::array<VJChestReward, 3> FirstThree(const std::vector<VJChestReward>& rewards) {
    return {rewards.at(0), rewards.at(1), rewards.at(2)};
}

/// One random reward from each of three distinct lists of the other gate types.
std::array<VJChestReward, 3> Mixed(const std::vector<VJChestRewardData>& list) {
    // Holds pointers into the table, which has to stay in place while this runs.
    std::vector<const VJChestRewardData*> lists;
    for (const VJChestRewardData& data : list)
        if (data.GateType != VJGateType::Skill)
            lists.push_back(&data);
    // The loop below takes the entries 0 to 2, so the table needs at least three lists that are
    // not for skills.
    const std::vector<const VJChestRewardData*> picked = ListExtensions::GetNRandomItems(lists, 3);
    std::array<VJChestReward, 3> rewards{};
    for (int i = 0; i < 3; ++i)
        rewards[std::size_t(i)] = ListExtensions::GetRandom(picked[std::size_t(i)]->Rewards);
    return rewards;
}

} // namespace

std::array<VJChestReward, 3> VJChestUI::DrawRewards(VJGateType lastGate, bool isTutorial) {
    const std::vector<VJChestRewardData>& list = VJRewardInfos::Table().RewardList;
    // With no gate, or a random one, there is no list to go by: the tutorial gets three fixed
    // offers, other runs a mix.
    if (lastGate == VJGateType::None || lastGate == VJGateType::Random) {
        if (isTutorial)
            return {VJChestReward::FlatDamage, VJChestReward::FlatArmor, VJChestReward::FlatHeal};
        return Mixed(list);
    }
    // From here on the offers all come from the list of the last gate; a type without a list is an
    // error in the table and throws.
    const auto entry = std::ranges::find(list, lastGate, &VJChestRewardData::GateType);
    if (entry == list.end())
        throw std::out_of_range("No chest rewards are configured for the gate type " + NameOf(lastGate) + ".");
    return FirstThree(ListExtensions::GetNRandomItems(entry->Rewards, 3));
}

void VJChestUI::Init() {
    // Makes the panel ready for another pick after the previous chest.
    RewardSelected = false;
    if (VJGateManager::LastGateType == VJGateType::Skill) {
        InitSkillLines();
        return;
    }
    const std::array<VJChestReward, 3> rewards =
        DrawRewards(VJGateManager::LastGateType, VJFTUEManager::IsActiveInScene());
    for (std::size_t i = 0; i < rewards.size(); ++i)
        UILines[i]->Init(rewards[i], false);
}

/// Level-ups of the skills held, in the order they were won, then new skills that are unlocked.
void VJChestUI::InitSkillLines() {
    int heldCount = 0;
    if (const auto& held = VJSkillManager::PlayerSkills) {
        heldCount = std::min(held->Count(), int(UILines.size()));
        for (int i = 0; i < heldCount; ++i)
            UILines[std::size_t(i)]->Init((*held)[i]->SkillName, true);
    }
    std::vector<const VJSkillConfig*> candidates;
    for (const VJSkillConfig* config : UnlockedSkills())
        if (!IsHeld(*config))
            candidates.push_back(config);
    ListExtensions::Shuffle(candidates);
    for (std::size_t i = std::size_t(heldCount); i < UILines.size(); ++i) {
        const std::size_t pick = std::size_t(Random::Range(0, int(candidates.size())));
        UILines[i]->Init(candidates.at(pick)->SkillName, false);
        // A drawn skill leaves the candidates, so that no two lines offer the same one.
        candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
    }
}

void VJChestUI::Show() {
    _screen->SetActive(true);
    _panel->Object().SetActive(true);
    const Ref<SceneObject> chest = _chest;
    // Taps are ignored until the panel has grown to full size.
    _isOpen = false;
    _scaleTween =
        ScaleTo(_panel, 1.f, OpenSeconds).From(0.f).With(Ease::OutBack).OwnedBy(this).OnComplete([this, chest] {
            // The chest may be gone by the time the panel is open.
            if (chest)
                chest->SetActive(false);
            _isOpen = true;
            // Raised after _isOpen is set, so that a listener may pick a reward straight away.
            OnUIShown.Raise();
        });
}

void VJChestUI::SelectReward(int index) {
    // The panel takes taps while it shrinks: without this each of them would grant another reward. A tap while it
    // grows would cut short its opening, which the lesson waits for.
    if (RewardSelected || !_isOpen)
        return;
    // The callback holds its own reference to the screen and needs nothing from this component.
    const Ref<SceneObject> screen = _screen;
    _scaleTween.Kill();
    _scaleTween = ScaleTo(_panel, 0.f, CloseSeconds).With(Ease::Linear).OwnedBy(this).OnComplete([screen] {
        if (screen)
            screen->SetActive(false);
    });
    // Set before anything is granted, so that a second call finds the pick already taken.
    RewardSelected = true;
    if (_gateExplainer)
        _gateExplainer->Init();
    VJChestUILine& line = *UILines.at(std::size_t(index));
    // Has to come before the grant, which reads the line's position as the origin of the currency
    // bursts.
    LastSelectedLine = line;
    line.SendIcon();
    VJChestManager::GrantChestReward(line.Reward, false);
}

} // namespace VJ
