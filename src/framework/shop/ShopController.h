#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/shop/IShopHost.h"
#include "framework/shop/ShopData.h"
#include "framework/shop/ShopLooks.h"

namespace Drune {
using namespace Engine;

class ShopOfferUI;

/// Opens and rebuilds the shop's screen, knows which offers are available, and runs purchases. It grants nothing
/// itself: the game listens to `PurchaseAttemptEvent`. The offers and the log outlive its scene.
class ShopController : public Component {
public:
    using PurchaseMethod = ShopOfferConfig::PurchaseMethod;
    using Callback = IShopHost::Callback;

    /// With a copy of the offer (null for a custom reward), the items granted, and whether the attempt succeeded.
    static inline Event<const ShopOfferConfig*, const ShopItems&, bool> PurchaseAttemptEvent;
    static inline Event<> ShopClosed;
    static inline Ref<ShopController> instance;
    /// True once the shop has read its configuration.
    static inline bool Initialized = false;
    static inline ShopLooks Looks;

    Ref<IShopHost> Host;
    /// Enabled while the shop is open.
    Ref<Image> bgrImage;
    ShopConfigContainer* shopConfigContainer = nullptr;
    /// A screen in the scene, to use in place of the container's template. Optional.
    Ref<ShopUI> _shopUIInstanceOverride;
    Sprite _inGameCurrencyIcon;

    static bool Open() { return _open; }
    static void OpenShop(bool animate, Action callback = {});
    static void CloseShop(bool animate);
    static void ReBuildShop() { BuildShop(); }
    static void SnapViewToCurrencySection(int currency);
    /// Null while the shop is closed, and for an offer without a card.
    static ShopOfferUI* GetShopOfferUI(std::string_view offerId);
    static Sprite GetCurrencyIcon() { return instance->_inGameCurrencyIcon; }
    static void SetShopConfig() {}

    /// Null for an unknown id. Good until the shop is initialised again.
    static const ShopOfferConfig* GetOffer(const std::string& offerID);
    /// Starts the clock of a limited-time offer that is otherwise available.
    static bool IsOfferAvailable(const ShopOfferConfig& offer);
    static ShopItems GetAvailableItems(const ShopOfferConfig& offer);
    static bool DoesAccountContainsOffer(const ShopOfferConfig& offer);
    static bool DoesAccountContainsItem(const ShopItemConfig& item);
    static std::vector<ShopData::Transaction> GetAllTransactions();

    /// Only a store purchase reports to the callback.
    static void TryGettingOffer(ShopOfferConfig offer, PurchaseMethod purchaseMethod, std::string_view source,
                                Callback callback = {});
    static void TryGettingOffer(const ShopOfferConfig& offer, std::string_view source, Callback callback = {});
    static void TryGettingOffer(const std::string& offerID, std::string_view source, Callback callback = {});
    /// For rewards that were paid for outside the offers.
    static void TriggerCustomRewardEvent(const ShopItems& items) { PurchaseAttemptEvent.Raise(nullptr, items, true); }

private:
    void OnStart() override { StartRoutine(OpenOnceStoreIsReady()); }
    Routine OpenOnceStoreIsReady();

    static void EnsureInitialized();
    void Initialize();
    void ApplyRemoteConfig();

    static void BuildShop();
    void BuildScreen();
    void RebuildScreen();
    void ShowScreen(bool animate);
    void HideScreen(bool animate);

    static bool IsPrerequisiteMet(const std::string& offerID);
    static void BuyFromStore(const ShopOfferConfig& offer, Callback callback);
    static void BuyWithAdvert(const ShopOfferConfig& offer);
    static void BuyWithCurrency(const ShopOfferConfig& offer);
    static void Grant(const ShopOfferConfig& offer, PurchaseMethod purchaseMethod);
    static void Refuse(const ShopOfferConfig& offer);

    static inline bool _open = false;
    static inline bool _built = false;
    static inline OrderedMap<std::string, ShopOfferConfig> OfferMap;
    static inline std::vector<std::string> BlacklistedProductIDs;
    static inline ShopData data;

    Ref<ShopUI> shopUI;
};

} // namespace Drune
