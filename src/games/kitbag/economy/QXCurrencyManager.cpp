/*
 * Reads and writes the stored currency balances through one table that ties each type to its
 * preference key and its event. Setters and AddCurrency both end in Balance::Set, which clamps,
 * stores and then notifies. AddCurrency also reports changes other than gold to the publisher,
 * after the balance has changed. A new currency needs a row in the table before it can be
 * credited.
 */
#include "games/kitbag/economy/QXCurrencyManager.h"

#include "engine/core/Format.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

struct Balance {
    QXCurrencyType Type;
    std::string_view Key;
    Event<>& Changed;

    // Clamped on reading as well, so a negative number already in the preferences counts as 0.
    int Get() const { return std::max(Prefs::GetInt(Key), 0); }
    void Set(int value) const {
        Prefs::SetInt(Key, std::max(value, 0));
        // Raised after the write, so listeners that read the balance see the new one. It is raised
        // even when the value stays the same.
        Changed.Raise();
    }
};

constexpr Balance Balances[] = {
    {QXCurrencyType::Gold, "PlayerGold", QXCurrencyManager::OnGoldChanged},
    {QXCurrencyType::Diamond, "PlayerDiamond", QXCurrencyManager::OnDiamondChanged},
    {QXCurrencyType::Token, "PlayerUpgradeToken", QXCurrencyManager::OnUpgradeTokenChanged},
};

// Null for a type without a row, such as None. GetCurrency turns that into 0, while ChangeBalance
// throws.
const Balance* FindBalance(QXCurrencyType type) {
    const Balance* balance = std::ranges::find(Balances, type, &Balance::Type);
    return balance == std::end(Balances) ? nullptr : balance;
}

void ChangeBalance(QXCurrencyType type, int amount) {
    const Balance* balance = FindBalance(type);
    if (!balance)
        throw std::out_of_range(Format("The argument currencyType is out of range: {0}", type));
    const int old = balance->Get();
    // Added as double because two ints can overflow: 2,000,000,000 twice is 4,000,000,000, which a
    // double holds exactly. Spending 50 from 30 gives -20, which Set stores as 0.
    balance->Set(TruncateToInt(double(old) + amount));
    if (type == QXCurrencyType::Gold)
        Log::Info("[CurrencyManager] Gold updated - New total: {}", balance->Get());
    else
        Log::Info("[CurrencyManager] {} updated - Old: {}, New: {}, Added: {}", NameOf(type), old, balance->Get(),
                  amount);
}

} // namespace

void QXCurrencyManager::SetGold(int value) {
    // The lookup is used without a test, which relies on the table keeping its row for this type.
    FindBalance(QXCurrencyType::Gold)->Set(value);
}
void QXCurrencyManager::SetDiamond(int value) {
    FindBalance(QXCurrencyType::Diamond)->Set(value);
}
void QXCurrencyManager::SetUpgradeToken(int value) {
    FindBalance(QXCurrencyType::Token)->Set(value);
}

int QXCurrencyManager::GetCurrency(QXCurrencyType currencyType) {
    const Balance* balance = FindBalance(currencyType);
    return balance ? balance->Get() : 0;
}

void QXCurrencyManager::AddCurrency(QXCurrencyType currencyType, int amount, std::string level,
                                    QXCurrencyType currencyUsed, QXCurrencyPlacement placement,
                                    const std::string& placementID) {
    Log::Info("[CurrencyManager] AddCurrency called - Type={}, Amount={}, Placement={}, PlacementID={}",
              NameOf(currencyType), amount, NameOf(placement), placementID);
    // Comes before the report, whose Balance field must hold the new amount. An unknown type
    // throws here, so nothing is reported for it.
    ChangeBalance(currencyType, amount);
    if (currencyType == QXCurrencyType::Gold || amount == 0)
        return;
    using enum Publisher::TransactionDirection;
    // An amount of -25 is reported as 25 units spent. The amount is widened before abs, because
    // the lowest int has no positive counterpart in int.
    Publisher::Services::Current().ReportItemTransaction({
        .Item = NameOf(currencyType),
        .Kind = Publisher::ItemKind::HardCurrency,
        .Units = std::abs(std::int64_t(amount)),
        .Direction = amount > 0 ? Earned : Spent,
        .Level = level.empty() ? ToText(QXWorldSelectorUI::LatestWorldUnlocked()) : level,
        .CurrencyUsed = NameOf(currencyUsed),
        .LocalCurrency = QXIAPWrapper::Instance() ? QXIAPWrapper::Instance()->GetLocalCurrency() : "",
        .Balance = GetCurrency(currencyType),
        .Placement = NameOf(placement),
        .PlacementId = placementID,
    });
}

} // namespace Kitbag
