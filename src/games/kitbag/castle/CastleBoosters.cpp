/*
 * Gives the castle new walls and publishes a bonus in a static that the castle reads. The flat
 * boost must be set before RebuildCastle, because ResetCastle fills the health up to a maximum
 * that includes it.
 */
#include "games/kitbag/castle/CastleBoosters.h"

#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"

namespace Kitbag {

void CastleBooster::RebuildCastle() {
    Castle().SetCastleSprite(_castleSprite);
    _defaultCastleTop->SetActive(false);
    Castle().ResetCastle(false);
}

void QXFlatCastleHPBoostComponent::Enable() {
    CastleBooster::Enable();
    FlatHPBoostAmount = Config().DisableFlatCastleHPBoost ? 0.f : Config().FlatCastleHPAmount;
    RebuildCastle();
}

void QXCastleHPRegenComponent::Enable() {
    CastleBooster::Enable();
    RebuildCastle();
    HealPerWave = Config().DisableCastleHPRegen ? 0.f : Config().CastleHealPerWave;
}

} // namespace Kitbag
