#pragma once

#include "playtest/autoplay/Hands.h"

/// What the automatic player does with its tokens and diamonds. Each function expects its tab of the menu to be open.
namespace Playtest::Spending {

/// The day's first, which takes no advert.
void ClaimFreebie(Hands& hands);
/// With up to half of the diamonds.
void BuyCrates(Hands& hands);
/// Those that the next world summons, with up to half of the tokens and diamonds.
void UpgradeWeapons(Hands& hands);
/// The cheapest first, with all the tokens.
void BuyTalents(Hands& hands);
/// Merges, equips the best, and upgrades it, the cheapest first.
void ImproveCastle(Hands& hands);

} // namespace Playtest::Spending
