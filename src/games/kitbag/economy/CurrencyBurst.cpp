#include "games/kitbag/economy/CurrencyBurst.h"

#include "engine/core/Time.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

namespace Kitbag {
namespace {

constexpr float IconScale = 0.8f;

} // namespace

void PlayCurrencyBurst(const Component& owner, QXCurrencyType currency, int amount, std::optional<Vec2> screenPoint) {
    const Ref<QXCurrencyUI> counter = QXCurrencyUI::Of(currency);
    const auto icon = currency == QXCurrencyType::Diamond ? UIParticleType::Diamond : UIParticleType::UpgradeToken;
    const UIParticleData burst = UIParticleController::Instance()->PlayUIParticle(
        icon, {.amount = amount,
               .scaleOverride = IconScale,
               .screenPoint = screenPoint,
               .particleHit = Call(*counter, &QXCurrencyUI::IncrementValue, 1, true)});
    After(owner, burst.MaxDuration + Time::Delta(), Call(*counter, &QXCurrencyUI::UpdateTextInstant, false));
}

} // namespace Kitbag
