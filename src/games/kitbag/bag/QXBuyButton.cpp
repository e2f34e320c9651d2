/*
 * Picks how the next summon is paid for, shows that offer and settles it. Refresh stores the
 * choice in SummonMethod, and runs on start, on gold or diamond changes and after a payment. A
 * click acts on the stored method: it opens the diamond popup, plays an advert or asks the bottom
 * board for pieces. The board then calls back into PayForSummon, so the click itself spends
 * nothing.
 */
#include "games/kitbag/bag/QXBuyButton.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/feedback/ButtonShineEffect.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/QXDifficultyManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/shop/QXDiamondPurchasePopup.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {

namespace {

using Method = QXSummonMethod;

constexpr const char* RegularTranslationKey = "InGame.Summon";
constexpr const char* FreeTranslationKey = "InGame.Summon.Free";
constexpr const char* FreeRVTranslationKey = "InGame.Summon.Free.RV";
constexpr const char* DiamondTranslationKey = "InGame.Summon.Diamond";

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

int DiamondCost() {
    return Game().BottomBoard->GetDiamondSummonCost();
}

bool WaveHasAdvertSummon() {
    const std::vector<QXWaveData>& waves = QXGameManager::CurrentWaveConfig().Waves;
    const auto wave = std::size_t(QXGameManager::CurrentWaveIndex());
    // A wave index past the end of the list means no advert, instead of a read out of bounds.
    return wave < waves.size() && waves[wave].HasRVSummon;
}

void Spend(QXCurrencyType currency, int amount) {
    QXCurrencyManager::AddCurrency(currency, -amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::SummonButton, "summon_button");
    QXCurrencyUI::Of(currency)->UpdateTextInstant(false);
}

void PayInGold(QXDifficultyManager& difficulty) {
    Spend(QXCurrencyType::Gold, QXBuyButton::Cost);
    difficulty.SetSoftCurrencyUsedOnWave(difficulty.SoftCurrencyUsedOnWave() + QXBuyButton::Cost);
}

void PayInDiamonds(QXDifficultyManager& difficulty) {
    // The price depends on the number of diamond summons made, so it is read once, before that
    // number rises. All the bookings below then use the same amount.
    const int cost = DiamondCost();
    Spend(QXCurrencyType::Diamond, cost);
    QXSaveManager::NoteSpendingBeyondSave(cost);
    ++QXBuyButton::DiamondSummonCountThisWave;
    difficulty.SetHardCurrencyUsedOnWave(difficulty.HardCurrencyUsedOnWave() + cost);
}

} // namespace

void QXBuyButton::OnStart() {
    Refresh();
    QXCurrencyManager::OnGoldChanged.Subscribe(this, &QXBuyButton::Refresh);
    QXCurrencyManager::OnDiamondChanged.Subscribe(this, &QXBuyButton::Refresh);
}

void QXBuyButton::OnDestroy() {
    QXCurrencyManager::OnGoldChanged.Unsubscribe(this);
    QXCurrencyManager::OnDiamondChanged.Unsubscribe(this);
    FreeSummonsUsed = 0;
    // This count is static and sets the diamond price, so without the reset it would carry over to
    // the next button.
    DiamondSummonCountThisWave = 0;
    RVSummonUsedThisWave = false;
}

void QXBuyButton::TryBuyPlaceables() {
    if (SummonMethod == Method::None || Game().IsBattleStarted())
        return;
    if (SummonMethod == Method::DiamondPopup) {
        Game().DiamondPurchasePopup->OpenPopup();
    } else if (SummonMethod == Method::RV) {
        _rvThrobber->Activate();
        QXAdManager::Instance()->TryShowRV(
            [self = Ref(this)](bool success) {
                if (self)
                    self->OnAdvertEnded(success);
            },
            "Summon");
    } else {
        // Counted before buying, because the payment ends in a Refresh that may replace
        // SummonMethod with the next offer.
        ++SummonCountMap[SummonMethod];
        Game().BottomBoard->BuyPlaceables();
    }
}

void QXBuyButton::OnAdvertEnded(bool success) {
    _rvThrobber->Deactivate(false);
    if (!success)
        return;
    Game().BottomBoard->BuyPlaceables();
    // The method is named outright here, since by now SummonMethod may already hold the next
    // offer.
    ++SummonCountMap[Method::RV];
}

void QXBuyButton::PayForSummon() {
    // A currency event can refresh SummonMethod in the middle of a payment. The else-if chain has
    // chosen its branch by then, so one summon is not charged twice.
    if (SummonMethod == Method::RV)
        RVSummonUsedThisWave = true;
    else if (SummonMethod == Method::Diamond)
        PayInDiamonds(*Game().DifficultyManager);
    else if (SummonMethod == Method::Gold)
        PayInGold(*Game().DifficultyManager);
    ++FreeSummonsUsed;
    // Free and advert summons spend no currency, and the diamond count rises only after the
    // spending, so the offer has to be renewed here as well.
    Refresh();
}

void QXBuyButton::Refresh() {
    // During the tutorial the label shows the gold price, while SummonMethod and the button's
    // state stay as they were.
    if (QXFTUEManager::FTUEActive) {
        ShowOffer(Method::Gold);
    } else {
        SummonMethod = ChooseMethod();
        // The popup leads to a purchase, so its offer can be clicked only once the shop is
        // initialised.
        _button->SetInteractable(SummonMethod != Method::DiamondPopup || ShopController::Initialized);
        UpdateVisuals(_button->IsInteractable());
        ShowOffer(SummonMethod);
        _buttonShineEffect->Refresh();
    }
    SummonMethod == Method::RV ? _rvThrobber->Activate() : _rvThrobber->Deactivate(false);
}

// The order is the preference: free, gold, diamonds, advert, popup. An advert is thus offered only
// to a player who can pay with neither currency, once per wave and only where the wave allows it.
QXSummonMethod QXBuyButton::ChooseMethod() {
    if (FreeSummonsUsed < FreeSummons)
        return Method::Free;
    if (QXCurrencyManager::Gold() >= Cost)
        return Method::Gold;
    if (QXCurrencyManager::Diamond() >= DiamondCost())
        return Method::Diamond;
    return WaveHasAdvertSummon() && !RVSummonUsedThisWave ? Method::RV : Method::DiamondPopup;
}

void QXBuyButton::ShowOffer(QXSummonMethod method) {
    QXDynamicTranslator& label = *_summonTextTranslator;
    if (method == Method::Free || method == Method::RV) {
        label.key = method == Method::Free ? FreeTranslationKey : FreeRVTranslationKey;
    } else {
        // The popup shares the diamond text, so the player sees the price that he cannot yet pay.
        label.key = method == Method::Gold ? RegularTranslationKey : DiamondTranslationKey;
        label.SetFormatValues({method == Method::Gold ? Cost : DiamondCost()});
    }
    label.Translate();
}

void QXBuyButton::UpdateVisuals(bool isInteractable) {
    _summonText->SetColor(isInteractable ? _normalColor : _disabledColor);
}

void QXBuyButton::ResetSummonCountMap() {
    SummonCountMap = {
        {Method::Free, 0}, {Method::RV, 0}, {Method::Diamond, 0}, {Method::Gold, 0}, {Method::DiamondPopup, 0}};
}

int QXBuyButton::GetTotalSummonUsedOnWave() const {
    int total = 0;
    // DiamondPopup is left out, because that method opens a popup and summons nothing.
    for (const Method method : {Method::Free, Method::RV, Method::Diamond, Method::Gold})
        total += SummonCountMap.At(method);
    return total;
}

} // namespace Kitbag
