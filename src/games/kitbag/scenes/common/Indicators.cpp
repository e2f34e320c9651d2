/*
 * Joins generic widgets to the game's own components: each function adds a component to a widget,
 * fills in the fields it needs and returns the result for the caller to wire up further.
 */
#include "games/kitbag/scenes/common/Indicators.h"

#include "games/kitbag/attention/QXNotificationBubble.h"
#include "games/kitbag/config/GameArt.h"
#include "widgets/Meters.h"

namespace Kitbag {

QXCurrencyUI& AddCurrencyCounter(SceneObject& parent, QXCurrencyType currency, const Spot& spot) {
    const CounterParts parts = AddCounter(parent, NameOf(currency) + "Counter", spot, CurrencyIcon(currency));
    QXCurrencyUI& counter = parts.Root.Add<QXCurrencyUI>();
    counter.CurrencyType = currency;
    counter.Text = parts.Value;
    counter._punchTransform = parts.Root;
    return counter;
}

RectTransform& AddNotificationBubble(SceneObject& parent, std::string name, Vec2 offset) {
    RectTransform& bubble = AddNotification(parent, std::move(name), offset);
    bubble.SetActive(false);
    bubble.Add<QXNotificationBubble>();
    return bubble;
}

// Creates no button of its own. It attaches to the root of an existing one and shares that
// button's control and fade.
QXRewardedAdButton& MakeRewardedAdButton(const ButtonParts& button) {
    QXRewardedAdButton& advert = button.Root.Add<QXRewardedAdButton>();
    advert._button = button.Control;
    advert._buttonFade = button.Fade;
    return advert;
}

} // namespace Kitbag
