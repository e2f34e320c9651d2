#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/upgrades/EndData.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace _Fishing {

/// One reward of the end panel: the resource's icon and the amount paid.
class RewardCard : public Component {
public:
    Ref<Image> Icon;
    Ref<Label> Amount;
};

/// The panel at the end of a level, the victory's or the defeat's: the level, its waves, kills and fish, and the
/// rewards, which it pays into the wallet as it opens.
class EndUI : public Component {
public:
    /// Shown and scaled up as it opens.
    Ref<RectTransform> _panel;
    Ref<Label> _levelName;
    Ref<Label> _wavesCompleted;
    Ref<Label> _enemiesKilled;
    Ref<Label> _fishCaught;
    /// Its instances go under its parent.
    Template<RewardCard> _rewardCardTemplate;

    /// Opens the panel and pays. A second call does nothing, so that a level pays once.
    void Init(const EndData& data);

    bool IsOpen() const { return _isOpen; }
    const EndData& Data() const { return _data; }
    int PaidTokens() const { return _paidTokens; }

private:
    void ShowNumbers();
    void PayRewards();

    EndData _data;
    Tween _openTween;
    int _paidTokens = 0;
    bool _isOpen = false;
};

} // namespace _Fishing
