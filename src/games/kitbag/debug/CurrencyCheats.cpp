/*
 * Adds a fixed large amount of one currency, or of all three in turn, and refreshes the counter
 * that shows it.
 */
#include "games/kitbag/debug/CurrencyCheats.h"

#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

namespace Kitbag::CurrencyCheats {
namespace {

void Grant(QXCurrencyType currency) {
    QXCurrencyManager::AddCurrency(currency, Plenty, "", QXCurrencyType::None, QXCurrencyPlacement::None, "");
    // A scene may have no counter for this currency; the grant has been made by then regardless.
    if (const Ref<QXCurrencyUI> counter = QXCurrencyUI::Of(currency))
        counter->UpdateTextInstant(false);
}

} // namespace

void GetCoins() {
    Grant(QXCurrencyType::Gold);
}
void GetDiamonds() {
    Grant(QXCurrencyType::Diamond);
}
void GetUpgradeTokens() {
    Grant(QXCurrencyType::Token);
}

void MaxEachCurrency() {
    GetCoins();
    GetDiamonds();
    GetUpgradeTokens();
}

} // namespace Kitbag::CurrencyCheats
