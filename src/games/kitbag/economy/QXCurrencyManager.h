#pragma once

#include "engine/core/Event.h"
#include "games/kitbag/config/QXCurrencyPlacement.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

/// The one owner of the three stored balances. None goes below 0, and every write raises its event.
class QXCurrencyManager {
public:
    static inline Event<> OnGoldChanged;
    static inline Event<> OnDiamondChanged;
    static inline Event<> OnUpgradeTokenChanged;

    static int Gold() { return GetCurrency(QXCurrencyType::Gold); }
    static int Diamond() { return GetCurrency(QXCurrencyType::Diamond); }
    static int UpgradeToken() { return GetCurrency(QXCurrencyType::Token); }
    static void SetGold(int value);
    static void SetDiamond(int value);
    static void SetUpgradeToken(int value);

    /// 0 for a type that has no balance.
    static int GetCurrency(QXCurrencyType currencyType);
    /// Earns, or with a negative amount spends; the caller checks that the player can pay. An empty `level` stands for
    /// the latest unlocked world.
    static void AddCurrency(QXCurrencyType currencyType, int amount, std::string level, QXCurrencyType currencyUsed,
                            QXCurrencyPlacement placement, const std::string& placementID);
};

} // namespace Kitbag
