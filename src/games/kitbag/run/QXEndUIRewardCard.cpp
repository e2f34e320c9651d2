/*
 * Fills one reward card with a picture and a text, then lets it grow in after a delay set by its
 * place in the row. Both Init variants go through Show.
 */
#include "games/kitbag/run/QXEndUIRewardCard.h"

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

constexpr float FirstPopDelay = 0.2f;
constexpr float PopStagger = 0.1f;
constexpr float WeaponFontSize = 40.f;
constexpr Vec2 WeaponLift{0.f, 10.f};

} // namespace

void QXEndUIRewardCard::Init(QXCurrencyType currency, int amount, int initOrder) {
    Show(currency, CurrencyIcon(currency), std::to_string(amount), initOrder);
}

void QXEndUIRewardCard::Init(QXPlaceableName weapon, int initOrder) {
    Show(QXCurrencyType::None, WeaponPicture(weapon), "New", initOrder);
    _rewardAmountText->SetFontSize(WeaponFontSize);
    RectTransform& icon = _rewardIcon->GetRect();
    // Adds to the present position, so a second Init on the same card would lift the icon by
    // another 10.
    icon.SetAnchoredPosition(icon.AnchoredPosition() + WeaponLift);
}

void QXEndUIRewardCard::Show(QXCurrencyType background, Sprite icon, std::string_view text, int initOrder) {
    Object().SetActive(true);
    _background->SetSprite(_backgroundSprites.At(background));
    _rewardIcon->SetSprite(icon);
    _rewardAmountText->SetText(text);
    // The order counts from 0: the third card waits 0.2 + 0.1 * 2 = 0.4 seconds.
    GrowIn(this).Delay(FirstPopDelay + PopStagger * float(initOrder));
}

} // namespace Kitbag
