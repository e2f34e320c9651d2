#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXShopLoadoutPackCard;
struct QXShopLoadoutPackConfig;
struct QXShopLoadoutPackOption;

/// A store offer of loadout levels for a few weapons, with diamonds and tokens on top.
class QXShopLoadoutPack : public Component {
public:
    const QXShopLoadoutPackConfig* _config = nullptr;
    Ref<RectTransform> _rt;
    std::vector<Ref<QXShopLoadoutPackCard>> _cards;
    Ref<Label> _levelsText;
    Ref<Label> _diamondRewardText;
    Ref<Label> _upgradeTokenRewardText;
    Ref<Label> _priceText;
    bool _isPremium = false;
    /// The shop's card chooses its own option; a popup's is given one.
    bool _isInIAPShop = false;
    Ref<Engine::Button> Button;
    std::string _starterPackOfferID;
    std::string _premiumPackOfferID;

    void InitForPopup(const QXShopLoadoutPackOption& option);
    void InitVisualsWithOption();
    void PurchasePack();
    /// Grants the levels alone.
    void UpgradeLoadoutCards();

protected:
    /// A rebuilt shop may be drawn before it starts, so the card is filled as it wakes.
    void OnWake() override;

private:
    const QXShopLoadoutPackOption& OptionForShop() const;
    const std::string& OfferID() const { return _isPremium ? _premiumPackOfferID : _starterPackOfferID; }
    void ShowCurrencies();
    void FlyCardsToLoadout() const;

    const QXShopLoadoutPackOption* _option = nullptr;
};

} // namespace Kitbag
