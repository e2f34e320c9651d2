/*
 * Runs the end screen as a routine that shows the rewards, waits until they are paid, and then
 * shows the new weapons or returns to the menu. The buttons drive it through GiveEndRewards, whose
 * flag both blocks a second payment and wakes the routine. Until then the rewards can be stored as
 * a promise, which the payment withdraws.
 */
#include "games/kitbag/run/QXEndUI.h"

#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/PromisedRewards.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXEndUIRewardCard.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

void QXEndUI::Init(bool success) {
    Object().SetActive(true);
    StartRoutine(EndRoutine(success));
}

Routine QXEndUI::EndRoutine(bool success) {
    const QXWaveConfig& world = QXGameManager::CurrentWaveConfig();
    _willAnyWeaponBeUnlocked = success && !world.WeaponsToBeUnlocked.empty();
    _endRewards = world.EndRewards;
    // Losing at wave index 3 of 10 pays 0.3 of the rewards.
    _successMultiplier = success ? 1.f : float(QXGameManager::CurrentWaveIndex()) / float(world.Waves.size());
    ShowRewards(success);
    co_await Until([this] { return _readyForWeaponsUnlockedContent; });
    // A repeated world skips the weapon page, even if its copied config lists weapons.
    if (!_willAnyWeaponBeUnlocked || world.LoopCount > 0)
        co_return QXGameManager::Instance()->ReturnToMainMenu();

    // The content may still be growing, and both tweens would set its scale.
    _rewardsContentTween.Kill();
    co_await ClosePopup(_rewardsContent);
    ShowUnlockedWeapons();
}

void QXEndUI::ShowRewards(bool success) {
    _victoryFlag->SetActive(success);
    _defeatFlag->SetActive(!success);
    _rvButtonTextTranslator->SetFormatValues({_rewardedMultiplier});
    _rvButtonTextTranslator->Translate();
    for (int order = 0; const QXRewardAmountPair& reward : _endRewards)
        _rewardCardTemplate.InstantiateUnder(_endUICardHolder).Init(reward.Reward, AmountOf(reward), order++);
    _rewardsContentTween = GrowIn(_rewardsContent);
}

void QXEndUI::ShowUnlockedWeapons() {
    _weaponUnlockContent->SetActive(true);
    GrowIn(_weaponUnlockContent);
    for (int order = 0; const QXPlaceableName weapon : QXGameManager::CurrentWaveConfig().WeaponsToBeUnlocked)
        _rewardCardTemplate.InstantiateUnder(_weaponUnlockEndUICardHolder).Init(weapon, order++);
}

void QXEndUI::PromiseRewards() const {
    // Once the rewards are paid, a new promise would pay them a second time.
    if (!_readyForWeaponsUnlockedContent)
        PromisedRewards::Promise(AmountsOf(1), QXGameManager::LevelText());
}

void QXEndUI::OnRewardsRVClicked() {
    if (_readyForWeaponsUnlockedContent)
        return;
    _rvThrobber->SetActive(true);
    // The answer can come after this screen is gone, so it holds a Ref and tests it before use.
    const auto onAnswer = [self = Ref(this)](bool success) {
        if (self)
            self->OnVideoAnswered(success);
    };
    QXAdManager::Instance()->TryShowRV(onAnswer, "LevelEndDoubleReward");
}

void QXEndUI::OnVideoAnswered(bool success) {
    _rvThrobber->SetActive(false);
    // A failed video pays nothing and leaves the flag unset, so either button can still pay.
    if (success)
        GiveEndRewards(_rewardedMultiplier);
}

void QXEndUI::OnWeaponsUnlockedContinueClicked() {
    QXGameManager::Instance()->ReturnToMainMenu();
}

void QXEndUI::GiveEndRewards(int rvMultiplier) {
    // Sets the flag before paying, so a repeated click finds it set and leaves.
    if (std::exchange(_readyForWeaponsUnlockedContent, true))
        return;
    PromisedRewards::Withdraw();
    GiveEach(1, QXCurrencyPlacement::WorldEnd, "world_end_rewards", "BASE");
    // The bonus is booked apart from the base: a multiplier of 3 pays 1 part and then 2. For an
    // amount of 50 at 0.3 that is 15 and 30.
    if (rvMultiplier > 1)
        GiveEach(rvMultiplier - 1, QXCurrencyPlacement::DoubleReward, "double_reward", "BONUS");
    UpdateCurrencyUIs();
}

void QXEndUI::GiveEach(int multiplier, QXCurrencyPlacement placement, const std::string& placementID,
                       std::string_view part) {
    for (const QXRewardAmountPair& reward : _endRewards) {
        // Caught for each reward, so one that fails does not keep the rest from being paid.
        try {
            QXCurrencyManager::AddCurrency(reward.Reward, AmountOf(reward, multiplier), QXGameManager::LevelText(),
                                           QXCurrencyType::None, placement, placementID);
        } catch (const std::exception& error) {
            Log::Error("[EndUI] {} REWARD EXCEPTION - Type={}, Error: {}\n", part, NameOf(reward.Reward), error.what());
        }
    }
}

int QXEndUI::AmountOf(const QXRewardAmountPair& reward, int multiplier) const {
    // Pays at least 1, even when the run was lost at wave index 0 and the product is 0.
    return std::max(1, RoundToInt(_successMultiplier * float(reward.Amount) * float(multiplier)));
}

std::vector<QXRewardAmountPair> QXEndUI::AmountsOf(int multiplier) const {
    std::vector<QXRewardAmountPair> amounts;
    for (const QXRewardAmountPair& reward : _endRewards)
        amounts.push_back({reward.Reward, AmountOf(reward, multiplier)});
    return amounts;
}

void QXEndUI::UpdateCurrencyUIs() {
    // The rewards are already paid here, so a failing display is logged and goes no further.
    try {
        QXCurrencyUI::UpdateAllInstant();
    } catch (const std::exception& error) {
        Log::Error("[EndUI] UI UPDATE EXCEPTION: {}\n", error.what());
    }
}

} // namespace Kitbag
