/*
 * Pays gold or diamonds to the player and starts a payout flight from the component's visual. The
 * two generators repeat on their timer, while the flat boost pays at the moment it is called.
 */
#include "games/kitbag/castle/CastlePayers.h"

#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/IconFlight.h"

namespace Kitbag {
namespace {

void Pay(QXCurrencyType currency, int amount, const Transform& source) {
    QXCurrencyManager::AddCurrency(currency, amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::EquipmentBonus, "equipment_bonus");
    FlyPayoutFrom(source, currency, amount);
}

} // namespace

float QXCoinGeneratorComponent::Cooldown() const {
    return Config().CoinGeneratorCooldown;
}

void QXCoinGeneratorComponent::OnTimerElapsed() {
    if (!Config().DisableCoinGenerator)
        GenerateCoin();
}

void QXCoinGeneratorComponent::GenerateCoin() {
    // Restarted here and not in OnTimerElapsed, so a payout made by a direct call also pushes the
    // next one back by a full cooldown.
    _timer = Cooldown();
    Pay(QXCurrencyType::Gold, Config().CoinGeneratorCoinRewardPerTrigger, *_visual);
}

float QXGemGeneratorComponent::Cooldown() const {
    return Config().DiamondGeneratorCooldown;
}

void QXGemGeneratorComponent::OnTimerElapsed() {
    if (!Config().DisableDiamondGenerator)
        GenerateDiamond();
}

void QXGemGeneratorComponent::GenerateDiamond() {
    _timer = Cooldown();
    Pay(QXCurrencyType::Diamond, Config().DiamondGeneratorDiamondRewardPerTrigger, *_visual);
}

bool QXFlatCoinBoostComponent::Enabled() const {
    // GenerateCoin doesn't look at the config switch itself, so callers have to ask this first.
    return _enabled && !Config().DisableFlatCoinBoost;
}

void QXFlatCoinBoostComponent::GenerateCoin() {
    Pay(QXCurrencyType::Gold, Config().FlatCoinAmount, *_visual);
}

} // namespace Kitbag
