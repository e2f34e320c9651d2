/*
 * Shows a loadout pack, sells it and hands out its contents. A shop card picks its option as it
 * wakes, while a popup's card waits for InitForPopup; both then fill their texts in the same way.
 * When the store confirms, currencies are granted first, then levels, and copies of the cards fly
 * to the loadout tab. Rewards are booked before their animations, which are mere show.
 */
#include "games/kitbag/loadout/QXShopLoadoutPack.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "framework/feedback/HapticsManager.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/CurrencyBurst.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXIAPWrapper.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/loadout/QXShopLoadoutPackCard.h"
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/PopupMotion.h"
#include "publisher/Services.h"

namespace Kitbag {
namespace {

using Option = QXShopLoadoutPackOption;

constexpr float CardStagger = 0.1f;
constexpr float FlightSeconds = 1.2f;
constexpr float LandingPunch = 0.1f;
constexpr float LandingSeconds = 0.2f;

void GrantCurrencies(const Option& option, bool isPremium) {
    // One helper books both rewards, so they carry the same placement and label for the kind of
    // pack.
    const auto grant = [isPremium](QXCurrencyType currency, int amount) {
        QXCurrencyManager::AddCurrency(currency, amount, {}, QXCurrencyType::None,
                                       isPremium ? QXCurrencyPlacement::PremiumPack : QXCurrencyPlacement::StarterPack,
                                       isPremium ? "premium_pack" : "starter_pack");
    };
    grant(QXCurrencyType::Diamond, option.DiamondRewardAmount);
    grant(QXCurrencyType::Token, option.UpgradeTokenRewardAmount);
}

void GrantLevels(const Option& option) {
    for (const QXPlaceableName weapon : option.WeaponsToUpgrade) {
        // Find's result is used without a null check; this relies on the config having refused
        // weapons that are not in the loadout.
        const QXLoadoutData& data = *Tables::Loadout().Find(weapon);
        // Stops at the top level and drops the rest: a pack of 2 levels on a weapon one below its
        // maximum gives one, and the upgrade count also rises by one.
        for (int i = 0; i < option.LevelIncreaseAmount && !data.IsMaxLevel(); ++i) {
            data.SetLevel(data.Level() + 1);
            QXLoadoutUI::SetLoadoutUpgradeCount(TruncateToInt(QXLoadoutUI::LoadoutUpgradeCount() + 1.0));
        }
        // Raised once for each listed weapon, after its levels, since each raise refills all the
        // cards.
        QXLoadoutUI::OnLoadoutCardUpgrade.Raise();
    }
}

void FlyCopyToLoadout(const SceneObject& card, float delay) {
    const QXMainMenu& menu = *QXMainMenu::Instance;
    // The copy hangs under the main canvas and not under the pack, so it can go on flying while
    // the popup shrinks.
    SceneObject& copy = Clone(card, menu.MainMenuCanvas);
    // The new parent would not put the copy where the card is, so the flight's start is set by
    // hand.
    copy.SetPosition(card.Position());
    Sequence(copy)
        .Wait(delay)
        .Append(MoveTo(copy, menu.LoadoutBottomButton_Closed->Position(), FlightSeconds))
        .Append(PunchScale(copy, LandingPunch, LandingSeconds))
        .Append(ShrinkAway(copy))
        .Call([] { HapticsManager::PlayHaptic(HapticPreset::SoftImpact); })
        .OnComplete([copy = Ref(copy)] { Destroy(copy); });
}

} // namespace

void QXShopLoadoutPack::OnWake() {
    // A popup's card has no option yet and must not take the shop card's place in the menu.
    if (!_isInIAPShop)
        return;
    (_isPremium ? QXMainMenu::Instance->PremiumPack : QXMainMenu::Instance->StarterPack) = this;
    _option = &OptionForShop();
    InitVisualsWithOption();
}

// The first option listed for the current world wins. A world that no option lists gets a random
// one, so the shop's card is never without an offer.
const Option& QXShopLoadoutPack::OptionForShop() const {
    const std::vector<Option>& options = _config->Options(_isPremium);
    for (const Option& option : options)
        if (std::ranges::count(option.WorldsToBeOnShop, QXWorldSelectorUI::LatestWorldUnlocked()) > 0)
            return option;
    return options[std::size_t(Random::Range(0, int(options.size())))];
}

void QXShopLoadoutPack::InitForPopup(const Option& option) {
    // Points into the caller's option, which must outlive the card and a purchase under way, as
    // the store callback copies only the pointer.
    _option = &option;
    InitVisualsWithOption();
}

void QXShopLoadoutPack::InitVisualsWithOption() {
    const std::vector<QXPlaceableName>& weapons = _option->WeaponsToUpgrade;
    // Weapons repeat when there are more cards than weapons: three cards and two weapons show the
    // first, the second and the first again.
    for (std::size_t i = 0; i < _cards.size(); ++i)
        _cards[i]->Init(weapons[i % weapons.size()], _option->LevelIncreaseAmount);
    _levelsText->SetText(Format("+{0} Levels", _option->LevelIncreaseAmount));
    _diamondRewardText->SetText(Format("x{0}", _option->DiamondRewardAmount));
    _upgradeTokenRewardText->SetText(Format("x{0}", _option->UpgradeTokenRewardAmount));
    _priceText->SetText(Publisher::Services::Current().GetLocalizedPrice(OfferID()));
}

void QXShopLoadoutPack::PurchasePack() {
    // What was paid for is granted even when the card has gone by the time that the store answers.
    const auto onAnswer = [pack = Ref(this), option = _option, isPremium = _isPremium](const auto&, bool success) {
        if (!success)
            return;
        // Done here for both branches below, so neither may grant the currencies again.
        GrantCurrencies(*option, isPremium);
        if (pack) {
            pack->ShowCurrencies();
            pack->UpgradeLoadoutCards();
        } else {
            // With the card gone there are no bursts to move the counters, so they are set
            // directly.
            GrantLevels(*option);
            QXCurrencyUI::UpdateAllInstant();
        }
    };
    QXIAPWrapper::Instance()->BuyProduct(OfferID(), onAnswer);
}

void QXShopLoadoutPack::ShowCurrencies() {
    const Vec2 origin(_rt->Position());
    // The menu owns the bursts: a rebuild of the shop ends this card, and would leave the counters wrong.
    const QXMainMenu& menu = *QXMainMenu::Instance;
    PlayCurrencyBurst(menu, QXCurrencyType::Diamond, _option->DiamondRewardAmount, origin);
    PlayCurrencyBurst(menu, QXCurrencyType::Token, _option->UpgradeTokenRewardAmount, origin);
}

void QXShopLoadoutPack::UpgradeLoadoutCards() {
    // Granted before the flight, so a flight that is cut short costs the player nothing.
    GrantLevels(*_option);
    FlyCardsToLoadout();
}

void QXShopLoadoutPack::FlyCardsToLoadout() const {
    // Each copy leaves 0.1 seconds after the one before it: the third starts at 0.2.
    for (std::size_t i = 0; i < _cards.size(); ++i)
        FlyCopyToLoadout(_cards[i]->Object(), float(i) * CardStagger);
}

} // namespace Kitbag
