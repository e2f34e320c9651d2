#pragma once

#include "games/kitbag/Namespaces.h"

/// The grants that both sets of cheats offer.
namespace Kitbag::CurrencyCheats {

inline constexpr int Plenty = 99999;

void GetCoins();
void GetDiamonds();
void GetUpgradeTokens();
void MaxEachCurrency();

} // namespace Kitbag::CurrencyCheats
