/*
 * Builds the card of a loadout pack, starter or premium, for two users: the shop, which gets its
 * card at once, and the popup, which gets templates to make one from. Both go through AddPack,
 * which creates the Pack component, fills in its settings and then lets the helpers add the
 * widgets and store them in the component's fields. Prices, rewards, levels and weapon names are
 * left blank here.
 */
#include "games/kitbag/scenes/menu/LoadoutPackBuilder.h"

#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/loadout/QXLoadoutPackPopupManager.h"
#include "games/kitbag/loadout/QXShopLoadoutPackCard.h"
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using Pack = QXShopLoadoutPack;

constexpr int WeaponCardCount = 3;
// Three cards and two gaps of 12 take 3 * 196 + 24 = 612 of the well's 648, so a fourth card would
// not fit.
constexpr Vec2 WeaponCardSize{196.f, 250.f};
// Also the height of the buy button. The row ends 178 above the bottom of a back that is 630 high,
// which leaves 16 under the weapons' well.
constexpr float FooterHeight = 140.f;

QXShopLoadoutPackCard& AddWeaponCard(RectTransform& row, int index) {
    const CardParts parts = AddCard(row, "Weapon" + std::to_string(index), At(Vec2(0.f), WeaponCardSize),
                                    {.hue = Hue::Yellow, .title = "", .footer = ""});
    auto& card = parts.Root.Add<QXShopLoadoutPackCard>();
    card._weaponNameText = parts.Title.SetWraps(false);
    card._weaponImage = parts.Picture;
    card._levelText = parts.Footer;
    return card;
}

// From the top of the well the label takes 10 to 76, and the cards begin at 348 - 18 - 250 = 80.
void AddWeapons(Pack& pack, RectTransform& back) {
    RectTransform& well = AddWell(back, "Weapons", Inside(Anchor::TopRight, {32.f, 88.f}, {648.f, 348.f}));
    pack._levelsText = AddLabel(well, "Levels", TopBand(10.f, 66.f), "", Styles::Heading.Tinted(Palette::Green));
    RectTransform& row = AddRow(well, "Cards", BottomBand(18.f, WeaponCardSize.y), 12.f);
    for (int i = 0; i < WeaponCardCount; ++i)
        pack._cards.push_back(AddWeaponCard(row, i));
}

void AddPicture(RectTransform& back, bool isPremium) {
    // The picture is 300 wide, so it spans 20 to 320 and ends where the weapons' well begins: 1000
    // - 32 - 648 = 320.
    constexpr Vec2 Centre{170.f, -260.f};
    AddRays(back, "Rays", At(Anchor::TopLeft, Centre, Vec2(340.f)), Colors::White);
    AddIcon(back, "Picture", At(Anchor::TopLeft, Centre, {300.f, 240.f}),
            isPremium ? "kitbag/art/icons/loadout-pack@premium" : "kitbag/art/icons/loadout-pack@starter");
}

Label& AddReward(RectTransform& row, QXCurrencyType currency) {
    return AddCounter(row, NameOf(currency) + "Reward", Sized(266.f, 84.f), CurrencyIcon(currency)).Value;
}

void AddFooter(Pack& pack, RectTransform& back) {
    RectTransform& row = AddRow(back, "Footer", BottomBand(38.f, FooterHeight), 26.f);
    pack._diamondRewardText = AddReward(row, QXCurrencyType::Diamond);
    pack._upgradeTokenRewardText = AddReward(row, QXCurrencyType::Token);
    const ButtonParts buy =
        AddButton(row, "BuyButton", Sized(336.f, FooterHeight), {.price = ""}, Call(pack, &Pack::PurchasePack));
    pack.Button = buy.Control;
    pack._priceText = buy.Price;
}

// Both offer ids are set on either kind of card. The kind changes just the flag, the object's
// name, the skin, the picture and the ribbon.
Pack& AddPack(SceneObject& parent, bool isPremium) {
    RectTransform& root = AddBox(parent, isPremium ? "PremiumPack" : "StarterPack", At(Vec2(0.f), LoadoutPackSize));
    auto& pack = root.Add<Pack>();
    pack._config = &QXShopLoadoutPackConfig::Get();
    pack._rt = root;
    pack._isPremium = isPremium;
    pack._starterPackOfferID = "starter_pack";
    pack._premiumPackOfferID = "premium_pack";

    const Sprite skin = Skin("card", isPremium ? Hue::Purple : Hue::Blue);
    // The back stops 50 short of the root's top, so the ribbon, added later to the root itself,
    // stands out above it.
    RectTransform& back = AddImage(root, "Back", Stretched(0.f, 50.f, 0.f, 0.f), skin).GetRect();
    AddPicture(back, isPremium);
    AddWeapons(pack, back);
    AddFooter(pack, back);
    AddRibbon(root, "Ribbon", TopBand(0.f, RibbonHeight, 130.f),
              Translated(isPremium ? "LoadoutPack.Premium" : "LoadoutPack.Starter"),
              isPremium ? Hue::Yellow : Hue::Red);
    return pack;
}

// The flag is captured by value because the template outlives this call. The written return type
// keeps the lambda from returning a copy of the pack.
Template<Pack> PopupPack(bool isPremium) {
    return [isPremium](SceneObject& parent) -> Pack& { return AddPack(parent, isPremium); };
}

} // namespace

QXShopLoadoutPack& AddShopLoadoutPack(SceneObject& parent, bool isPremium) {
    Pack& pack = AddPack(parent, isPremium);
    // Set only here, so the cards from the popup's templates keep the field's default.
    pack._isInIAPShop = true;
    return pack;
}

void BuildLoadoutPackPopup(RectTransform& popups) {
    RectTransform& root = AddBox(popups, "PackPopup");
    auto& manager = root.Add<QXLoadoutPackPopupManager>();
    manager._config = &QXShopLoadoutPackConfig::Get();
    manager._starterPackTemplate = PopupPack(false);
    manager._premiumPackTemplate = PopupPack(true);
    manager._background = AddDimmer(root).Object();
    // The pitch hangs above the holder, from 170 to 30 over its top edge. The button's top is at
    // -460 + 56 = -404, which is 64 below the holder's bottom at -340.
    manager._packHolder = AddBox(root, "Holder", At(Vec2(0.f), LoadoutPackSize));
    AddLabel(*manager._packHolder, "Pitch", TopBand(-170.f, 140.f), Translated("LoadoutPack.Pitch"),
             Styles::Banner.Tinted(Palette::Gold));
    manager._noThanksButton = AddButton(root, "NoThanksButton", At({0.f, -460.f}, {400.f, 112.f}),
                                        {.hue = Hue::Slate, .title = Translated("LoadoutPack.NoThanks")},
                                        Call(manager, &QXLoadoutPackPopupManager::ClosePopup))
                                  .Root;
    // The manager's own object stays active while its parts start out of sight. The button is
    // shrunk to nothing instead of switched off, so showing it means scaling it up.
    manager._background->SetActive(false);
    manager._packHolder->SetActive(false);
    manager._noThanksButton->SetLocalScale(0.f);
}

} // namespace Kitbag
