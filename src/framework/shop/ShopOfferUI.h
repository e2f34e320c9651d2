#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/shop/ShopOfferConfig.h"

namespace Drune {
using namespace Engine;

/// The card of one offer. Every part is optional.
class ShopOfferUI : public Component {
public:
    Ref<SceneObject> AdIcon;
    Ref<SceneObject> AdPending;
    /// Carries the button.
    Ref<SceneObject> BuyButton;
    /// Replaces the button once the offer is used. Without it, a free offer that is not limited can be taken for ever.
    Ref<SceneObject> CompleteImage;
    Ref<SceneObject> SaleTag;
    Ref<SceneObject> OfferBadge;
    Ref<Label> OfferNameText;
    Ref<Label> RewardText;
    Ref<Label> SaleText;
    Ref<Label> PriceText;
    Ref<Label> OfferBadgeText;
    Ref<Label> OfferDurationText;
    std::vector<Ref<Label>> ItemNameTexts;
    std::vector<Ref<Image>> ItemIcons;
    Ref<Image> OfferIcon;
    Ref<Image> CurrencyIcon;
    Ref<Image> ThemeBG;

    std::optional<ShopOfferConfig> Config;

    virtual void Setup(const ShopOfferConfig& config);
    /// A double tap counts as one click.
    void OnBuyButtonTapped();
    virtual void OnBuyButtonClicked(bool free);
    void TrackRewardedAdAvailability();
    void OnRewardedAdChanged(bool available);

protected:
    void OnEnable() override { CatchUpWithClock(); }
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // These pass over a part that the card does not have.
    static void Show(ObjectRef part, bool isShown);
    static void Write(Ref<Label> label, std::string_view text);

private:
    void ShowPrice();
    void ShowItems();
    void ShowDetails();
    void ShowTags();
    bool HasCountdown() const { return Config && OfferDurationText && Config->OfferDuration > 0.f; }
    void CatchUpWithClock();
    void StartCountdown();
    Routine CountDown();

    RoutineHandle _countdown;
    std::int64_t currentRemainingTime = 0;
};

/// An offer card that also shows what its contents would cost without the bonus.
class ShopBundleUI : public ShopOfferUI {
public:
    /// Hidden while the product's price is unknown.
    Ref<Label> _originalPriceText;

    void Setup(const ShopOfferConfig& config) override;
};

} // namespace Drune
