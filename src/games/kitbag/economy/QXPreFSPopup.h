#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Engine {
class CanvasGroup;
class Label;
} // namespace Engine

namespace Kitbag {

/// Offers the no-ads pack before an interstitial.
class QXPreFSPopup : public Component {
public:
    std::string _noAdsOfferId;
    Ref<Label> _priceText;
    OrderedMap<QXCurrencyType, int> _offerRewards;
    Ref<CanvasGroup> _pendingFade;
    std::vector<Ref<Transform>> _popupTransforms;

    /// The callback runs once, with true when the pack was bought.
    void Show(std::function<void(bool)> resultCallback);
    void Hide(const Action& callback) { callback(); }

    void OnPlayWithAdsClicked() { Answer(false); }
    void OnPurchaseNoAdsClicked();

private:
    void PopInParts();
    void Answer(bool wasBought);

    std::function<void(bool)> _resultCallback;
};

} // namespace Kitbag
