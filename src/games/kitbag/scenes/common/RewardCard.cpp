/*
 * Turns a generic card into a reward card by handing its background, picture and footer to a
 * QXEndUIRewardCard, along with a background for each kind of reward.
 */
#include "games/kitbag/scenes/common/RewardCard.h"

#include "widgets/Widgets.h"

namespace Kitbag {

QXEndUIRewardCard& AddRewardCard(SceneObject& parent) {
    const CardParts parts = AddCard(parent, "RewardCard", Sized(RewardCardSize.x, RewardCardSize.y), {.footer = ""});
    QXEndUIRewardCard& card = parts.Root.Add<QXEndUIRewardCard>();
    card._background = parts.Back;
    card._rewardIcon = parts.Picture;
    card._rewardAmountText = parts.Footer.SetFontSize(Styles::Heading.Size);
    // None has an entry too, so a reward without a currency gets a green card.
    card._backgroundSprites = {{QXCurrencyType::None, Skin("card", Hue::Green)},
                               {QXCurrencyType::Gold, Skin("card", Hue::Yellow)},
                               {QXCurrencyType::Diamond, Skin("card", Hue::Blue)},
                               {QXCurrencyType::Token, Skin("card", Hue::Purple)}};
    return card;
}

} // namespace Kitbag
