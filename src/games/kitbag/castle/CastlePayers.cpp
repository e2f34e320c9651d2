#include "games/kitbag/castle/CastlePayers.h"

#include "engine/render/Camera.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/castle/QXCastleComponentConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

void FlyToCounter(QXCurrencyType currency, int amount, const Transform& source) {
    QXCurrencyUI& counter = *QXCurrencyUI::Of(currency);
    const UIParticleData flight = UIParticleController::Instance()->PlayUIParticle(
        currency == QXCurrencyType::Gold ? UIParticleType::Gold : UIParticleType::Diamond,
        {.amount = amount,
         .spread = 0.f,
         .spreadDuration = 0.01f,
         .scaleOverride = 0.5f,
         .screenPoint = Vec2(QXGameManager::MainCamera()->WorldToScreen(source.Position())),
         .particleHit = Call(counter, &QXCurrencyUI::IncrementValue, 1, true)});
    After(source, Time::Delta() + flight.MaxDuration, Call(counter, &QXCurrencyUI::UpdateTextInstant, false));
}

void Pay(QXCurrencyType currency, int amount, const Transform& source) {
    QXCurrencyManager::AddCurrency(currency, amount, QXGameManager::LevelText(), QXCurrencyType::None,
                                   QXCurrencyPlacement::EquipmentBonus, "equipment_bonus");
    FlyToCounter(currency, amount, source);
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
    return _enabled && !Config().DisableFlatCoinBoost;
}

void QXFlatCoinBoostComponent::GenerateCoin() {
    Pay(QXCurrencyType::Gold, Config().FlatCoinAmount, *_visual);
}

} // namespace Kitbag
