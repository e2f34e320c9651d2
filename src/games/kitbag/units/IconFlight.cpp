/*
 * Turns a battlefield position into a screen point and starts a burst of icons there. For a
 * payout, landing icons raise the counter, and a delayed call afterwards brings it to its final
 * text. The show coin passes an empty callback and so leaves the counter alone.
 */
#include "games/kitbag/units/IconFlight.h"

#include "engine/render/Camera.h"
#include "framework/feedback/UIParticleController.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

UIParticleData FlyIcons(const Transform& source, UIParticleType icon, int amount, Action onLanded) {
    // The position is read once, at launch, so the icons do not follow a source that moves on.
    const Vec2 start = QXGameManager::MainCamera()->WorldToScreen(source.Position());
    return UIParticleController::Instance()->PlayUIParticle(icon, {.amount = amount,
                                                                   .spread = 0.f,
                                                                   .spreadDuration = 0.01f,
                                                                   .scaleOverride = 0.5f,
                                                                   .screenPoint = start,
                                                                   .particleHit = std::move(onLanded)});
}

} // namespace

void FlyPayoutFrom(const Transform& source, QXCurrencyType currency, int amount) {
    QXCurrencyUI& counter = *QXCurrencyUI::Of(currency);
    // Any currency other than gold flies as diamonds.
    const UIParticleType icon = currency == QXCurrencyType::Gold ? UIParticleType::Gold : UIParticleType::Diamond;
    const UIParticleData flight = FlyIcons(source, icon, amount, Call(counter, &QXCurrencyUI::IncrementValue, 1, true));
    // One frame longer than the longest flight, so the last landing comes first: a flight of 1.2 s
    // in frames of 0.02 s gives 1.22.
    After(source, Time::Delta() + flight.MaxDuration, Call(counter, &QXCurrencyUI::UpdateTextInstant, false));
}

void FlyCoinFrom(const Transform& source) {
    FlyIcons(source, UIParticleType::Gold, 1, {});
}

} // namespace Kitbag
