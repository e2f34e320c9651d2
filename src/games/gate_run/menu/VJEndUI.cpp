/*
 * Shows how a run ended, pays its diamonds and skill tokens, and decides what the retry button
 * does. `Init` adds to the balances on each call, so it should run once per run. With no skill
 * left to announce, retry reloads the game directly. Otherwise `NotifySequence` takes over the
 * button, shows the skills one click at a time, and leaves the reload to the last card.
 */
#include "games/gate_run/menu/VJEndUI.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/ListExtensions.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/menu/VJRewardCard.h"
#include "games/gate_run/menu/VJSkillUnlockedUI.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/SkillLists.h"

namespace VJ {
namespace {

constexpr float OpenSeconds = 0.2f;
constexpr float RetryDelaySeconds = 1.f;
constexpr int TokenCardCount = 2;

void Reload() {
    if (const Ref<VJGameManager> game = VJGameManager::Instance())
        game->Reload();
}

} // namespace

// The product is floored, not the rate: 1.5 per gate at index 3 gives 4.5, so 4. Index 0, the
// first stage, pays nothing.
int VJEndUI::DiamondReward(float perGate, int stageIndex) {
    const float diamonds = perGate * float(stageIndex);
    return FloorToInt(diamonds);
}

void VJEndUI::Init(bool success) {
    Object().SetActive(true);
    ScaleTo(_content, 1.f, OpenSeconds).From(0.f).With(Ease::OutBack).OwnedBy(this);
    _resultText->SetText(success ? "VICTORY" : "DEFEAT");
    _resultText->SetColor(success ? _victoryColor : _defeatColor);

    const VJGameManager& game = *VJGameManager::Instance();
    const VJLevelConfig& world = game.LevelConfig();
    const int stageIndex = VJGameManager::StageIndex;
    _worldNameText->SetText(world.WorldName);
    // The index counts from 0, so index 3 reads as 4 gates.
    _gatesPassedText->SetText(Format("{0} GATES", stageIndex + 1));
    _furthestGateText->SetText(Format("{0} GATES", VJGameManager::MaxReachedStage() + 1));

    // Gold is only displayed here, while diamonds and tokens are also added to the balance.
    AddCard(ToText(VJGameManager::GoldCollectedInRun), _goldIcon, false);
    const int diamonds = DiamondReward(world.DiamondRewardPerGate, stageIndex);
    VJCurrencyManager::SetDiamond(VJCurrencyManager::Diamond() + diamonds);
    AddCard(ToText(diamonds), _diamondIcon, false);
    PayTokens(world, stageIndex);

    _retryButton->SetInteractable(false);
    StartRoutine(EnableRetry());
    if (!success)
        SoundManager::PlayClip("Defeat", {.volume = 0.5f});

    // Showing a card is what marks its skill as notified, so a skill whose card was not reached is
    // listed again after a later run.
    std::vector<const VJSkillConfig*> announced;
    for (const VJSkillConfig* config : UnlockedSkills())
        if (!config->UnlockNotified())
            announced.push_back(config);
    if (announced.empty())
        _retryButton->ClickAction = Reload;
    else
        StartRoutine(NotifySequence(std::move(announced)));
}

/// Two unlocked skills, each with tokens for the stages passed.
void VJEndUI::PayTokens(const VJLevelConfig& world, int stageIndex) {
    const std::vector<const VJSkillConfig*> unlocked = UnlockedSkills();
    // With fewer than two skills unlocked there are fewer cards, down to none.
    const int count = std::min(TokenCardCount, int(unlocked.size()));
    for (const VJSkillConfig* config : ListExtensions::GetNRandomItems(unlocked, count)) {
        const float perGate = Random::Range(world.TokenRewardPerGateMin, world.TokenRewardPerGateMax);
        const int tokens = FloorToInt(perGate * float(stageIndex));
        VJCurrencyManager::AddToken(config->SkillName, tokens);
        AddCard(ToText(tokens), config->Icon, true);
    }
}

void VJEndUI::AddCard(const std::string& amount, Sprite icon, bool isSkill) {
    _rewardCardTemplate.InstantiateUnder(_rewardsParent).Init(amount, icon, isSkill);
}

Routine VJEndUI::EnableRetry() {
    co_await Seconds(RetryDelaySeconds);
    _retryButton->SetInteractable(true);
}

// Takes the list by value because the routine resumes after `Init` has returned and its local list
// is gone.
Routine VJEndUI::NotifySequence(std::vector<const VJSkillConfig*> skills) {
    for (std::size_t k = 0; k < skills.size(); ++k) {
        const VJSkillConfig* skill = skills[k];
        const bool isLast = k + 1 == skills.size();
        // The cards share one button, so the previous card's handlers must go before the next card
        // is shown.
        _skillUnlockedUI->Button->OnClick.Clear();
        _skillUnlockedUI->Button->ClickAction = {};
        if (k == 0) {
            _retryClicked = false;
            // The first card waits for the retry click; later ones open as soon as the previous
            // card's button is clicked.
            _retryButton->ClickAction = [this, skill, isLast] {
                _skillUnlockedUI->Init(*skill, isLast);
                _retryClicked = true;
            };
            co_await Until([this] { return _retryClicked; });
            _victoryDefeatContent->SetActive(false);
        } else {
            _skillUnlockedUI->Init(*skill, isLast);
        }
        _continueClicked = false;
        // `OnClick` only moves the sequence on; `ClickAction` stays free for the reload that the
        // last card sets.
        _skillUnlockedUI->Button->OnClick.Subscribe(this, [this] { _continueClicked = true; });
        co_await Until([this] { return _continueClicked; });
    }
}

} // namespace VJ
