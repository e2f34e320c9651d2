#pragma once

#include "engine/core/Random.h"
#include "engine/text/Label.h"
#include "framework/localization/Translator.h"
#include "framework/shop/ShopConfig.h"

namespace Drune {
using namespace Engine;

class ShopOfferUI;

/// A titled group of offer cards, sized to fit them. A rotating one shows a few, and picks anew when its time is up.
class ShopSectionUI : public Component {
public:
    Ref<Label> TitleText;
    Ref<Translator> TitleTextTranslator;
    Ref<Label> RemainingTime;
    /// Carries the layout group that the configured layout needs, and grows with the section.
    Ref<RectTransform> OfferContainer;

    std::vector<Ref<ShopOfferUI>> allOffers;
    /// False once it found nothing to show.
    bool Available = true;
    std::optional<ShopPageSectionConfig> SectionConfig;

    virtual void Setup(const ShopPageSectionConfig& config);
    virtual ShopOfferUI& BuildOffer(const ShopOfferConfig& offerConfig);
    /// One free offer chosen at random, if there is any, then the first of the others.
    virtual ShopOffers GetNRandomOffer(const ShopOffers& offers, int count);
    /// Begins a new rotation, and with `reset` shows it.
    void ResetCachedOffers(bool reset);
    ShopOffers& ShuffleResult(ShopOffers& list);

protected:
    void OnEnable() override { StartRotationClock(); }
    void OnDisable() override { _countdown.Stop(); }
    void OnApplicationPause(bool paused) override;

private:
    void ShowTitle();
    ShopOffers ChooseOffers();
    /// Nothing when no rotation is cached, or it names an offer that has gone.
    std::optional<ShopOffers> CachedRotation() const;
    void Withdraw();
    void RemoveCards();
    void SetupSectionDimension(const ShopOffers& displayed);
    void StartRotationClock();
    Routine CountDown();

    RoutineHandle _countdown;
    std::int64_t currentRemainingTime = 0;
    RandomGenerator rng{Random::Generator().Next()};
};

} // namespace Drune
