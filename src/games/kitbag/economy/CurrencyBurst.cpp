/*
 * Plays icons that fly to a currency counter, and keeps the number shown there in step with them.
 * The public functions only choose icon, size and starting point; PlayBurst wires the hits to the
 * counter and schedules the final correction. No balance is written here.
 */
#include "games/kitbag/economy/CurrencyBurst.h"

#include "engine/core/Time.h"
#include "framework/feedback/SoundManager.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/economy/QXCurrencyUI.h"

namespace Kitbag {
namespace {

constexpr float IconScale = 0.8f;
constexpr float WaveIconScale = 0.5f;

template <class Icon>
void PlayBurst(const Component& owner, QXCurrencyType currency, const Icon& icon, UIParticleOptions options) {
    // The counter is used at once, so the scene must have one for this currency.
    const Ref<QXCurrencyUI> counter = QXCurrencyUI::Of(currency);
    options.particleHit = Call(*counter, &QXCurrencyUI::IncrementValue, 1, true);
    const UIParticleData burst = UIParticleController::Instance()->PlayUIParticle(icon, options);
    // Waits one frame longer than the burst, so that the last hit comes first. The stored balance
    // then replaces the counted number, whatever the hits added up to.
    After(owner, burst.MaxDuration + Time::Delta(), Call(*counter, &QXCurrencyUI::UpdateTextInstant, false));
}

} // namespace

void PlayCurrencyBurst(const Component& owner, QXCurrencyType currency, int amount, std::optional<Vec2> screenPoint) {
    // Any currency other than diamonds gets the token icon.
    const auto icon = currency == QXCurrencyType::Diamond ? UIParticleType::Diamond : UIParticleType::UpgradeToken;
    PlayBurst(owner, currency, icon, {.amount = amount, .scaleOverride = IconScale, .screenPoint = screenPoint});
}

void PlayWaveBurst(const Component& owner, QXCurrencyType currency, int amount) {
    const auto icon = currency == QXCurrencyType::Diamond ? UIParticleType::Diamond : UIParticleType::Gold;
    PlayBurst(owner, currency, icon, {.amount = amount, .scaleOverride = WaveIconScale});
}

void PlayPurchaseBurst(const Component& owner, QXCurrencyType currency, int amount, Sprite icon,
                       Ref<RectTransform> target) {
    PlayBurst(owner, currency, UIParticleEntry{.Sprite = icon, .TargetRect = target}, {.amount = amount});
    SoundManager::PlayClip("CoinFly", {.volume = 0.5f});
}

} // namespace Kitbag
