/*
 * Creates the services that are set up once and kept: languages, adverts, purchases and the notice
 * about saving. Each Add function makes a child object, adds its manager and copies in what it
 * needs from the service settings. The advert manager receives the no-ads offer as a template, so
 * that popup is built on demand, while the overlay for pending purchases is built at once and
 * hidden. AddLastingServices is the only way in, and it checks first whether the work has been
 * done.
 */
#include "games/kitbag/scenes/common/LastingServices.h"

#include "engine/scene/Scenes.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/ServicesConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/debug/DebugKey.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/economy/QXPreFSPopup.h"
#include "games/kitbag/language/QXLocalizationManager.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

// Over everything that a scene draws.
constexpr int NoAdsOfferOrder = 2000;
// Higher than the offer, because a purchase can start from the offer's own button and the overlay
// then has to cover it.
constexpr int PendingPurchaseOrder = 2100;
// A full turn takes 360 / 300 = 1.2 seconds.
constexpr float SpinnerDegreesPerSecond = -300.f;

// Adds one card per entry, in the order of the map, so the row gets wider with each currency in
// the settings.
void AddNoAdsRewards(SceneObject& body, const OrderedMap<QXCurrencyType, int>& rewards) {
    RectTransform& row = AddRow(body, "Rewards", TopBand(490.f, 230.f));
    for (const auto& [currency, amount] : rewards)
        AddCard(row, NameOf(currency), Sized(220.f, 230.f),
                {.picture = CurrencyIcon(currency), .footer = Format("x{0}", amount)});
}

QXPreFSPopup& AddNoAdsOffer(SceneObject& parent) {
    RectTransform& screen = AddScreen(parent, "NoAdsOffer", NoAdsOfferOrder);
    QXPreFSPopup& offer = screen.Add<QXPreFSPopup>();
    offer._noAdsOfferId = Tables::ServiceSettings().NoAdsProductId;
    offer._offerRewards = Tables::ServiceSettings().NoAdsRewards;

    const PopupParts popup = AddPopup(
        screen, "Popup",
        {.title = Translated("NoAds.Title"), .size = {880.f, 1080.f}, .hue = Hue::Purple, .hasCloseButton = false});
    AddRays(popup.Body, "Rays", At(Anchor::Top, {0.f, -180.f}, Vec2(460.f)));
    AddIcon(popup.Body, "Picture", TopBand(30.f, 300.f), "kitbag/art/icons/no-ads");
    AddLabel(popup.Body, "Pitch", TopBand(360.f, 110.f), Translated("NoAds.Pitch"), Styles::Heading.Sized(48.f));
    // Reads the rewards back from the offer, so they must be assigned before this call or the row
    // would have no cards.
    AddNoAdsRewards(popup.Body, offer._offerRewards);
    const ButtonParts buy = AddButton(popup.Body, "BuyButton", BottomBand(10.f, 150.f, 150.f), {.price = ""},
                                      Call(offer, &QXPreFSPopup::OnPurchaseNoAdsClicked));
    // Hangs on the popup's root and not its body, since it sits below the panel: the panel reaches
    // 540 down from its centre, and this button starts at 640 - 60 = 580. With no close button, it
    // is the way to turn the offer down.
    const ButtonParts decline = AddButton(popup.Root, "PlayWithAdsButton", At({0.f, -640.f}, {520.f, 120.f}),
                                          {.hue = Hue::Slate, .title = Translated("NoAds.PlayWithAds")},
                                          Call(offer, &QXPreFSPopup::OnPlayWithAdsClicked));
    offer._priceText = buy.Price;
    offer._pendingFade = popup.Fader;
    // The decline button is listed separately because it is not a child of the panel.
    offer._popupTransforms = {popup.Panel, buy.Root, decline.Root};
    return offer;
}

void AddAdManager(SceneObject& root, const ServicesConfig& settings) {
    QXAdManager& adverts = root.AddChild("AdManager").Add<QXAdManager>();
    adverts._minDaysBeforeInterstitial = settings.MinDaysBeforeInterstitial;
    // Under the manager, so that an offer that is still open survives a change of scene and is answered.
    adverts._preAdPopupTemplate = Template<QXPreFSPopup>(AddNoAdsOffer).Under(adverts);
}

void AddPurchaseWrapper(SceneObject& root, const ServicesConfig& settings) {
    QXIAPWrapper& purchases = root.AddChild("IAPWrapper").Add<QXIAPWrapper>();
    RectTransform& overlay =
        AddDimmer(AddScreen(purchases.Object(), "Canvas", PendingPurchaseOrder), "PendingPurchase").GetRect();
    AddIcon(overlay, "Spinner", Sized(160.f, 160.f), Skin("spinner")).Object().Add<Spin>(SpinnerDegreesPerSecond);
    // The chain below needs to find a Translator on the label, so this text has to remain a
    // translated one.
    AddLabel(overlay, "Text", At({0.f, -160.f}, {900.f, 80.f}), Translated("Purchase.Pending"))
        .Object()
        .Get<Translator>()
        ->_onEnable = true;
    overlay.SetActive(false);
    purchases._iapPendingFader = overlay.Add<CanvasGroup>();
    purchases._testProductId = settings.NoAdsProductId;
}

// The default language's flag is looked up separately from the map, so it is set even if the list
// of languages lacks that code.
void AddLanguageManager(SceneObject& root, const ServicesConfig& settings) {
    QXLocalizationManager& languages = root.AddChild("LocalizationManager").Add<QXLocalizationManager>();
    for (const auto& [code, name] : settings.Languages)
        languages._languageFlagMap[code] = LanguageFlag(code);
    languages._defaultLanguageCode = settings.DefaultLanguage;
    languages._defaultLanguageFlag = LanguageFlag(settings.DefaultLanguage);
}

} // namespace

void AddLastingServices(SceneObject& root) {
    // The advert manager stands for the whole group: if it exists, nothing below is added again,
    // including the language manager and the purchase wrapper.
    if (QXAdManager::Instance())
        return;
    AddLanguageManager(root, Tables::ServiceSettings());
    AddAdManager(root, Tables::ServiceSettings());
    AddPurchaseWrapper(root, Tables::ServiceSettings());
    AddSaveTroubleNotice(root, Translated("Notice.ProgressNotSaved"));
    // Other builds still compile this branch, so it has to stay valid code there, but they never
    // run it. The key goes under the persistent root and not under `root`.
    if constexpr (KITBAG_DEVELOPMENT)
        Scenes::PersistentRoot().AddChild("DebugKey").Add<DebugKey>();
}

} // namespace Kitbag
