/*
 * Covers weapon upgrades in the loadout panel and the packs offered over the menu. Kill counts,
 * levels and pack options are set up as each case needs, then the methods of the panel or pack are
 * called directly. Weapon gives access to the table's own entries, so a level raised by the panel
 * or a pack can be read back through it. Opening the menu again stands for a new visit.
 */
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/config/QXLoadoutConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/loadout/QXLoadoutInfoPanel.h"
#include "games/kitbag/loadout/QXLoadoutPackPopupManager.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/loadout/QXShopLoadoutPack.h"
#include "games/kitbag/loadout/QXShopLoadoutPackCard.h"
#include "games/kitbag/loadout/QXShopLoadoutPackConfig.h"

namespace Kitbag {
namespace {
using enum QXPlaceableName;

// The name must be in the loadout table, as the found entry is dereferenced at once. The reference
// leads to the entry itself, so SetLevel changes what the panel shows on its next refresh.
QXLoadoutData& Weapon(QXPlaceableName name) {
    return *Tables::Loadout().Find(name);
}

class LoadoutTest : public MenuTest {
protected:
    static QXLoadoutInfoPanel& Panel() { return *Menu().LoadoutUI->LoadoutInfoPanel; }
    static const std::string& ButtonKey() { return Panel()._upgradeButtonTextTranslator->key; }
};

TEST_F(LoadoutTest, ThePopupShowsWhatTheNextLevelAddsUntilThereIsNone) {
    SetKillCountOf(Knife, 1500);
    OpenMenu();
    Panel().Init(Weapon(Knife));
    const float health = Tables::Weapons().GetWeaponData(Knife, 0).SoldierBonusHealth;
    EXPECT_EQ(Panel()._healthUpgradeInfoText->Text(),
              Format("<sprite=0>{0} <voffset=0.3em><color=\"green\">+{1}</color></voffset>", health,
                     Weapon(Knife).HealthBonusPerLevel.At(1)));
    EXPECT_EQ(Panel()._killCountText->Text(), Format("1.5K/{0}", Weapon(Knife).KillCountRequired()));
    EXPECT_EQ(ButtonKey(), "Loadout.ItemPopUp.Upgrade.Diamond") << "no free level before a paid one";

    // At the highest level there is no gain or requirement left to show. The health text drops its
    // green part but keeps the space before it, and the kill count loses the part after the slash.
    Weapon(Knife).SetLevel(Weapon(Knife).MaxLevel());
    Panel().Refresh();
    EXPECT_EQ(Panel()._healthUpgradeInfoText->Text(), Format("<sprite=0>{0} ", health + Weapon(Knife).BonusHealth()));
    EXPECT_EQ(Panel()._killCountText->Text(), "1.5K");
    EXPECT_EQ(ButtonKey(), "Loadout.ItemPopUp.Upgrade.Max");
    EXPECT_FALSE(Panel()._upgradeButton->IsInteractable());
}

TEST_F(LoadoutTest, ASlowVideoRaisesTheWeaponThatItWasWatchedForAndCostsNothing) {
    SetKillCountOf(Knife, 1000);
    SetKillCountOf(Bat, 1000);
    // The paid upgrade below takes 10 of the 21 tokens. The later one by video must leave the
    // remaining 11 alone.
    QXCurrencyManager::SetUpgradeToken(21);
    OpenMenu();
    Panel().Init(Weapon(Knife));
    Panel().TryUpgrade();
    // The rest makes sense only if the next upgrade is the free one, so the test stops here
    // otherwise.
    ASSERT_EQ(ButtonKey(), "Loadout.ItemPopUp.Upgrade.Free");
    Publisher::Answers::Advert = Publisher::Answer::Late;
    Panel().TryUpgrade();
    // The panel turns to another weapon while the video is still pending. The reward must go to
    // Knife, for which it was asked, and not to the weapon shown when the answer comes.
    Panel().Init(Weapon(Bat));
    RunSeconds(9.f);
    EXPECT_EQ(Weapon(Knife).Level(), 2);
    EXPECT_EQ(Weapon(Bat).Level(), 0);
    EXPECT_EQ(QXCurrencyManager::UpgradeToken(), 11);
}

class LoadoutPackTest : public MenuTest {
protected:
    // The options are replaced before a test opens the menu, so the offers do not depend on the
    // game's own pack list.
    LoadoutPackTest() {
        WriteContent(QXShopLoadoutPackConfig::Path, R"({
            "StarterPackOptions": [{"ID": "a", "WorldsForPopup": [0], "WeaponsToUpgrade": ["Knife", "Bat"]}],
            "PremiumPackOptions": [{"ID": "b", "WorldsForPopup": [0], "WeaponsToUpgrade": ["Knife", "Knife"]}]})");
    }

    // Looks the pack up afresh on each call, because OpenMenu replaces it. The result is empty
    // when no pack is offered.
    static Ref<QXShopLoadoutPack> Offered() {
        return Element("Popups/PackPopup/Holder").GetInChildren<QXShopLoadoutPack>();
    }
};

TEST_F(LoadoutPackTest, EachOptionIsOfferedOnceAStarterBeforeAPremium) {
    Weapon(Bat).SetLevel(8);
    OpenMenu();
    EXPECT_FALSE(Offered()->_isPremium);
    // The option names only two weapons, so the third card shows the first of them again.
    EXPECT_EQ(Offered()->_cards[2]->_weaponNameText->Text(), "Knife");
    // Levels count from 0 but are shown from 1. The pack adds two, so Knife goes from 0 to 2 and
    // reads "Lv. 3". Bat at 8 would reach 10 but stops at 9, shown as "Lv. 10".
    EXPECT_EQ(Offered()->_cards[0]->_levelText->Text(), "Lv. 3");
    EXPECT_EQ(Offered()->_cards[1]->_levelText->Text(), "Lv. 10") << "there is no level 11";
    OpenMenu();
    EXPECT_TRUE(Offered()->_isPremium);
    Offered()->UpgradeLoadoutCards();
    // Knife is named twice in the premium option and gains from both. The starter was only shown
    // and never bought, so it adds nothing.
    EXPECT_EQ(Weapon(Knife).Level(), 4);
    OpenMenu();
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(QXLoadoutPackPopupManager::IsPopupVisible);
}

TEST_F(LoadoutPackTest, APurchaseThatOutlastsItsCardIsStillGranted) {
    Publisher::Answers::Purchase = Publisher::Answer::Late;
    OpenMenu();
    Offered()->PurchasePack();
    // Opening the menu again removes the card on which the purchase was begun, so the grant must
    // not depend on that card still being there.
    OpenMenu();
    RunSeconds(9.f);
    EXPECT_EQ(Weapon(Bat).Level(), 2);
    EXPECT_EQ(QXCurrencyManager::UpgradeToken(), 250);
}

} // namespace
} // namespace Kitbag
