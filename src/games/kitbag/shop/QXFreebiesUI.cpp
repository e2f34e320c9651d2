/*
 * Runs the day's row of freebies from one stored number, the count of cards claimed. ShowRow
 * derives the card states, the next reward and the button from it; Claim pays out, raises the
 * count and refreshes the row. A free reward goes straight from TryClaim to Claim, while a video
 * reward returns to Claim through the menu's FreebiesUI pointer. OnWake sets that pointer, resets
 * the count on a new day and picks the set, which must all happen before the row is drawn.
 */
#include "games/kitbag/shop/QXFreebiesUI.h"

#include "engine/core/Log.h"
#include "framework/feedback/SoundManager.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/shop/QXShopTabNotificationBubble.h"

namespace Kitbag {
namespace {

constexpr std::string_view ClaimedTodayKey = "FreebiesClaimedToday";
constexpr std::string_view AnyClaimedKey = "AnyFreebiesClaimed";

int ClaimedToday() {
    if (const int count = Prefs::GetInt(ClaimedTodayKey); count >= 0)
        return count;
    Log::Warning("[Shop] The stored count of claimed freebies is negative and starts anew.");
    QXFreebiesUI::ResetFreebiesClaimedToday();
    return 0;
}

QXFreebiesCardState StateOf(int cardIndex, int claimedCount) {
    using enum QXFreebiesCardState;
    // With a count of 2, cards 0 and 1 are Claimed, card 2 is Available and the later ones are
    // Locked.
    return cardIndex < claimedCount ? Claimed : cardIndex == claimedCount ? Available : Locked;
}

/// The shop may have been rebuilt while the video ran, so the reward goes to the row that is there now.
void OnVideoEnded(bool success) {
    if (success && QXMainMenu::Instance && QXMainMenu::Instance->FreebiesUI)
        QXMainMenu::Instance->FreebiesUI->Claim();
}

} // namespace

bool QXFreebiesUI::AnyFreebiesClaimed() {
    return Prefs::GetBool(AnyClaimedKey);
}

void QXFreebiesUI::ResetFreebiesClaimedToday() {
    Prefs::SetInt(ClaimedTodayKey, 0);
}

void QXFreebiesUI::EnsureDailyReset() {
    if (Prefs::GetInt(_freebiesDayStampKey) == GetTodayStampUtc())
        return;
    ResetFreebiesClaimedToday();
    Prefs::SetInt(_freebiesDayStampKey, GetTodayStampUtc());
}

void QXFreebiesUI::OnWake() {
    QXMainMenu::Instance->FreebiesUI = this;
    EnsureDailyReset();
    _todaysSet = &_config->GetCurrentDaysSet();
    ShowRow();
}

void QXFreebiesUI::Refresh() {
    ShowRow();
    NeedsVideo() ? _rvThrobber->Activate() : _rvThrobber->Deactivate();
    if (_currentAvailableCardReward)
        QXMainMenu::Instance->ShopTabNotificationBubble->Enable();
}

void QXFreebiesUI::ShowRow() {
    const int claimed = ClaimedToday();
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // at() throws if there are more cards than rewards, so the row may not outgrow the set.
        const QXFreebiesRewardData& reward = _todaysSet->Set.at(i);
        _cards[i]->Init(StateOf(int(i), claimed), reward.Amount, _currencyIconMap.At(reward.Currency));
    }
    // Only the separator after the last claimed card is unlocked: with 2 claimed, i = 1 tests 2 !=
    // 2. With none claimed, all are locked.
    for (std::size_t i = 0; i < _separators.size(); ++i)
        _separators[i]->Init(claimed != int(i) + 1);

    const bool hasNext = claimed < std::ssize(_cards);
    // Points into the config, which therefore has to outlive this row.
    _currentAvailableCardReward = hasNext ? &_todaysSet->Set[std::size_t(claimed)] : nullptr;
    _currentAvailableCard = hasNext ? _cards[std::size_t(claimed)] : nullptr;
    ShowClaimButton();
}

void QXFreebiesUI::ShowClaimButton() {
    _claimButton->SetInteractable(_currentAvailableCardReward != nullptr);
    _claimButtonRVIcon->SetActive(NeedsVideo());
}

bool QXFreebiesUI::NeedsVideo() const {
    return _currentAvailableCardReward && _currentAvailableCardReward->ClaimType == QXFreebieClaimType::RV;
}

void QXFreebiesUI::TryClaim() {
    // A reward of claim type None matches neither branch, so the press does nothing.
    if (NeedsVideo())
        QXAdManager::Instance()->TryShowRV(OnVideoEnded, "FreebiesClaim");
    else if (_currentAvailableCardReward && _currentAvailableCardReward->ClaimType == QXFreebieClaimType::Free)
        Claim();
}

void QXFreebiesUI::Claim() {
    if (!_currentAvailableCardReward)
        return;
    const QXFreebiesRewardData& reward = *_currentAvailableCardReward;
    QXCurrencyManager::AddCurrency(reward.Currency, reward.Amount, {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::Freebies, "freebies");
    // The menu owns the burst: a rebuild of the shop ends this row, and would leave the counter wrong.
    PlayCurrencyBurst(*QXMainMenu::Instance, reward.Currency, reward.Amount, _currentAvailableCard->RT->Position());
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f});
    // Has to rise before Refresh, which reads the count again and would otherwise offer the same
    // card once more. The burst above comes earlier still, because Refresh replaces
    // _currentAvailableCard.
    Prefs::SetInt(ClaimedTodayKey, ClaimedToday() + 1);
    Refresh();
    Prefs::SetBool(AnyClaimedKey, true);
}

} // namespace Kitbag
