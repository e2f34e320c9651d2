#pragma once

#include "engine/ui/Button.h"
#include "games/kitbag/shop/QXFreebiesCard.h"
#include "games/kitbag/shop/QXFreebiesConfig.h"

namespace Kitbag {

class QXRewardedAdButton;

/// Today's row of free rewards, which are claimed one after another.
class QXFreebiesUI : public Component {
public:
    const QXFreebiesConfig* _config = nullptr;
    std::vector<Ref<QXFreebiesCard>> _cards;
    /// Each stands after the card of its index.
    std::vector<Ref<QXFreebiesSeparator>> _separators;
    OrderedMap<QXCurrencyType, Sprite> _currencyIconMap;
    Ref<Button> _claimButton;
    Ref<SceneObject> _claimButtonRVIcon;
    /// Must start before this, since it activates itself as it starts.
    Ref<QXRewardedAdButton> _rvThrobber;

    static int GetTodayStampUtc() { return QXFreebiesConfig::TodayUtc(); }
    static bool AnyFreebiesClaimed();
    static void EnsureDailyReset();
    static void ResetFreebiesClaimedToday();

    Transform& ClaimButton() const { return _claimButton->Object(); }
    void Refresh();
    void TryClaim();
    void Claim();

private:
    /// A rebuilt shop may be drawn before it starts, so the row is filled as it wakes.
    void OnWake() override;
    void OnStart() override { Refresh(); }
    void ShowRow();
    void ShowClaimButton();
    bool NeedsVideo() const;

    static constexpr std::string_view _freebiesDayStampKey = "Freebies.DayStampUtc";

    const QXFreebiesSet* _todaysSet = nullptr;
    /// Null once the day's last card is claimed.
    const QXFreebiesRewardData* _currentAvailableCardReward = nullptr;
    Ref<QXFreebiesCard> _currentAvailableCard;
};

} // namespace Kitbag
