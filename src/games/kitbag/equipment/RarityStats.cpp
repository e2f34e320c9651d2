/*
 * Makes the flat castle HP stat reset the battle's castle, if there is one, after its total has
 * been added to or cleared.
 */
#include "games/kitbag/equipment/RarityStats.h"

#include "games/kitbag/castle/QXCastle.h"

namespace Kitbag {
namespace {

void RefillCastle() {
    if (const Ref<QXCastle> castle = QXCastle::OfBattle())
        castle->ResetCastle(false);
}

} // namespace

void QXCastleHPFlatRarityStat::ApplyStat() const {
    SummedRarityStat::ApplyStat();
    RefillCastle();
}

void QXCastleHPFlatRarityStat::ResetStat() const {
    SummedRarityStat::ResetStat();
    RefillCastle();
}

} // namespace Kitbag
