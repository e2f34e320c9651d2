/*
 * Offers the player a way on after a defeat and carries it out. OpenRevivePopup picks the method
 * by the free revives used and the wave, and starts a countdown that declines by itself at zero.
 * Free and diamond revives are accepted at once, while a video or a bought offer answers later
 * through a callback. _revivePopupWaitingResult is open for one outcome: AcceptRevive and
 * DeclineRevive swap it to false, and whichever comes second does nothing. The game manager's end
 * routine waits on that flag and then reads the result.
 */
#include "games/kitbag/run/QXReviveManager.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXEnemyAIController.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXReviveOfferCard.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

constexpr int SecondsPerMinute = 60;

void LogMissingMethod() {
    Log::Error("Player shouldn't had be able to use revive here.");
}

const char* CostKeyOf(QXReviveMethod method) {
    if (method == QXReviveMethod::Free)
        return "InGame.ReviveFree.Free";
    return method == QXReviveMethod::RV ? "InGame.ReviveFree" : "InGame.ReviveFree.Diamond";
}

void GrantOffer(const OrderedMap<QXCurrencyType, int>& rewards) {
    for (const auto& [currency, amount] : rewards)
        QXCurrencyManager::AddCurrency(currency, amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                       QXCurrencyPlacement::RevivePack, "revive_offer");
    QXCurrencyUI::UpdateAllInstant();
}

void PayDiamonds(int cost) {
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, -cost, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::Revive, "revive");
    QXCurrencyUI::DiamondCurrencyUI->UpdateTextInstant(false);
    QXDifficultyManager& difficulty = *QXGameManager::Instance()->DifficultyManager;
    difficulty.SetHardCurrencyUsedOnWave(difficulty.HardCurrencyUsedOnWave() + cost);
}

void ClearField(QXSoldierSpawner& spawner) {
    // A copy, since dying may take a soldier out of the live list during the loop.
    const QXSoldierSpawner::Soldiers enemies = spawner.AliveSoldiers[QXTeam::Enemy];
    for (const Ref<QXSoldier>& enemy : enemies)
        enemy->SetTransition(QXSoldierState::Dead);
    spawner.PlayerCastle->ResetCastle(true);
}

/// Those that have not entered yet count as one last death.
void CallOffWave(QXEnemyAIController& enemy) {
    // Zero means that the deaths just caused have already finished the wave; another would pay its
    // reward again.
    if (enemy.EnemyCountInWave() <= 0)
        return;
    // From 1 the next death leaves 0, so the progress reaches 1 and FinishWave runs, though 14
    // enemies may still have been due.
    enemy.SetEnemyCountInWave(1);
    enemy.OnSoldierDied(QXTeam::Enemy);
}

} // namespace

void QXReviveManager::OpenRevivePopup() {
    _revivePopupWaitingResult = true;
    _revivePopupBG->SetActive(true);
    _revivePopupContent->SetActive(true);
    _revivePopupTween.Kill();
    _revivePopupTween = GrowIn(_revivePopupContent);
    _reviveMethod = ChooseMethod();
    ShowMethod();
    // Stopped before the start, or a reopened popup could have two countdowns; the stop also hides
    // the label that the new routine shows.
    StopReviveCountdown();
    _reviveCountdownRoutine = StartRoutine(ReviveCountdownRoutine(_reviveCountdown));
    ShowOffer();
}

void QXReviveManager::CloseRevivePopup() {
    _revivePopupTween.Kill();
    _revivePopupTween = ClosePopup(_revivePopupContent, _revivePopupBG);
    StopReviveCountdown();
}

int QXReviveManager::Cost() const {
    // The table needs an entry for the current wave even when the revive is free, because
    // ShowMethod asks for the cost whatever the method; at throws past its end.
    return _reviveCosts.at(std::size_t(QXGameManager::CurrentWaveIndex()));
}

QXReviveMethod QXReviveManager::ChooseMethod() const {
    if (FreeRevivesUsed < FreeRevivesCap)
        return QXReviveMethod::Free;
    // With _rvReviveWave at 5, indices 0 to 4 ask for a video and later waves for diamonds.
    return QXGameManager::CurrentWaveIndex() < _rvReviveWave ? QXReviveMethod::RV : QXReviveMethod::Diamond;
}

void QXReviveManager::ShowMethod() {
    FollowVideoAvailability();
    // The button is dead in one case: a diamond revive that the balance cannot pay.
    _confirmButton->SetInteractable(_reviveMethod != QXReviveMethod::Diamond || QXCurrencyManager::Diamond() >= Cost());
    _reviveCostTextTranslator->key = CostKeyOf(_reviveMethod);
    _reviveCostTextTranslator->SetFormatValues({Cost()});
    _reviveCostTextTranslator->Translate();
}

void QXReviveManager::ShowOffer() {
    _reviveOfferButtonPriceText->SetText(Publisher::Services::Current().GetLocalizedPrice(_reviveOfferProductId));
    for (const Ref<QXReviveOfferCard>& card : std::exchange(_reviveOfferCards, {}))
        Destroy(card->Object());
    for (const auto& [currency, amount] : _reviveOfferRewards)
        _reviveOfferCards.emplace_back(_reviveOfferCardTemplate.Instantiate())->Init(currency, amount);
}

/// Only the revive that needs a video is faded for want of one.
void QXReviveManager::FollowVideoAvailability() {
    if (_reviveMethod == QXReviveMethod::RV)
        _rvThrobber->Activate();
    else
        _rvThrobber->Deactivate();
}

void QXReviveManager::TryAcceptRevive() {
    if (!_revivePopupWaitingResult)
        return;
    if (_reviveMethod == QXReviveMethod::None)
        LogMissingMethod();
    else if (_reviveMethod == QXReviveMethod::RV)
        AskForVideo();
    else
        AcceptRevive();
    // Stopped for a video too, so the countdown cannot decline while it plays. If the video fails,
    // the popup stays open without one.
    StopReviveCountdown();
}

void QXReviveManager::AskForVideo() {
    _rvThrobber->Activate();
    // This object may be destroyed before the answer comes, so the reference is tested first.
    const auto onAnswer = [self = Ref(this)](bool success) {
        if (self)
            self->OnVideoAnswered(success);
    };
    QXAdManager::Instance()->TryShowRV(onAnswer, "Revive");
}

void QXReviveManager::OnVideoAnswered(bool success) {
    // A very late answer may find a later popup, which it must not pay for in diamonds.
    if (_reviveMethod != QXReviveMethod::RV)
        return;
    _rvThrobber->Deactivate();
    if (success)
        AcceptRevive();
}

void QXReviveManager::AcceptReviveOffer() {
    if (!_revivePopupWaitingResult)
        return;
    StopReviveCountdown();
    // What was paid for is granted even when the answer finds the popup closed or the battle gone.
    const auto onAnswer = [self = Ref(this), rewards = _reviveOfferRewards](const auto&, bool success) {
        if (success)
            GrantOffer(rewards);
        if (success && self)
            self->OnOfferBought();
    };
    QXIAPWrapper::Instance()->BuyProduct(_reviveOfferProductId, onAnswer);
}

void QXReviveManager::OnOfferBought() {
    // FailOffer leads TryAcceptRevive straight to AcceptRevive, and SettleMethod then charges
    // nothing, as the purchase has paid.
    _reviveMethod = QXReviveMethod::FailOffer;
    TryAcceptRevive();
}

void QXReviveManager::AcceptRevive() {
    if (!std::exchange(_revivePopupWaitingResult, false))
        return;
    // Set before the wave is called off, since its end raises OnWaveFinished and what follows asks
    // whether there was a revive.
    _revivePopupResult = true;
    QXGameManager& game = *QXGameManager::Instance();
    ClearField(*game.SoldierSpawner);
    CallOffWave(*game.EnemyAIController);
    SettleMethod();
    FollowVideoAvailability();
    CloseRevivePopup();
    // Saved after the method is settled, so that the save follows the payment or the raised count.
    game.SaveManager->Save(false);
    QXInputManager::Disabled = false;
}

void QXReviveManager::SettleMethod() {
    if (_reviveMethod == QXReviveMethod::Free)
        ++FreeRevivesUsed;
    else if (_reviveMethod == QXReviveMethod::RV)
        ++RVRevivesUsed;
    else if (_reviveMethod == QXReviveMethod::Diamond)
        PayDiamonds(Cost());
    else if (_reviveMethod == QXReviveMethod::None)
        LogMissingMethod();
}

void QXReviveManager::DeclineRevive() {
    if (!std::exchange(_revivePopupWaitingResult, false))
        return;
    _revivePopupResult = false;
    CloseRevivePopup();
}

Routine QXReviveManager::ReviveCountdownRoutine(int totalSeconds) {
    _reviveCountdownText->Object().SetActive(true);
    _reviveCountdownText->SetColor(Colors::White);
    const double start = Now();
    // Measured against the clock, so slow frames do not stretch it. Rounding up shows 10 at 0.3 of
    // 10 seconds, and 1 until the last second has run out.
    for (int remaining = totalSeconds; remaining > 0; remaining = CeilToInt(totalSeconds - (Now() - start))) {
        SetCountdownText(remaining);
        co_await NextFrame();
    }
    SetCountdownText(0);
    // Closing the popup stops this very routine, so nothing may follow.
    DeclineRevive();
}

void QXReviveManager::SetCountdownText(int totalSeconds) {
    // 75 seconds read 01:15.
    _reviveCountdownText->SetText(fmt::format("<sprite={}>{:02}:{:02}", ClockSpriteIndex,
                                              totalSeconds / SecondsPerMinute, totalSeconds % SecondsPerMinute));
    // The colour changes strictly below the threshold, at 4 but not at 5 for a threshold of 5, and
    // goes back to white when a countdown starts.
    if (totalSeconds < _reviveColorChangeThreshold)
        _reviveCountdownText->SetColor(_reviveCountdownTextColor);
}

void QXReviveManager::StopReviveCountdown() {
    if (_reviveCountdownText)
        _reviveCountdownText->Object().SetActive(false);
    _reviveCountdownRoutine.Stop();
}

} // namespace Kitbag
