/*
 * Builds a debugger page of cheats in three groups: menu, currency and battle. Each cheat defined
 * here first asks CheatScene whether the right scene is running, because the lines after that
 * check use the menu or the game manager without testing them. The menu cheats change the game's
 * data first and refresh the affected widgets afterwards, while the battle toggles act directly on
 * scene objects.
 */
#include "games/kitbag/debug/ZephrinCustomDebugger.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "games/kitbag/config/QXLoadoutData.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/debug/CheatScene.h"
#include "games/kitbag/debug/CurrencyCheats.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

void AddMenuCheats(Publisher::DebuggerScreen& screen) {
    screen.AddLabel("Menu Cheats");
    // Decided while the page is set up, so a page that is already built keeps its button after the
    // levels are unlocked.
    if (QXWorldSelectorUI::ZelkovScenesUnlocked())
        screen.AddLabel("All Levels Unlocked");
    else
        screen.AddButton("Unlock All Levels", ZephrinCustomDebugger::UnlockAllLevels);
    screen.AddButton("Get Each Castle Equipment", ZephrinCustomDebugger::GetEachCastleEquipment);
    screen.AddButton("Max Loadout Weapon Kill Counts", ZephrinCustomDebugger::MaxWeaponKillCounts);
}

void AddCurrencyCheats(Publisher::DebuggerScreen& screen) {
    screen.AddLabel("Currency Cheats");
    screen.AddButton("Get Coins", CurrencyCheats::GetCoins);
    screen.AddButton("Get Diamonds", CurrencyCheats::GetDiamonds);
    screen.AddButton("Get Upgrade Tokens", CurrencyCheats::GetUpgradeTokens);
    screen.AddButton("Max Each Currency", CurrencyCheats::MaxEachCurrency);
}

// Raises the amount for each pair of item and rarity by one: 10 items and 4 rarities make 40
// increments. Pressing the cheat again adds another one to each. A single save after the loops
// covers them all.
void AddOneOfEach(DruneEquipableItemManager& equipment) {
    Log::Info("{}", equipment.Mod->AllItemConfigs.size());
    Log::Info("{}", equipment.Mod->AllItemRarityConfigs.size());
    for (const DruneEquipableItemConfig& item : equipment.Mod->AllItemConfigs)
        for (const DruneEquipableItemRarityConfig& rarity : equipment.Mod->AllItemRarityConfigs)
            ++equipment.State.FindEntry(item.ConfigID, rarity.RarityIndex)->Amount;
    equipment.State.SaveInventoryState();
}

} // namespace

void ZephrinCustomDebugger::SetupScreen(Publisher::DebuggerScreen& screen) {
    AddMenuCheats(screen);
    AddCurrencyCheats(screen);
    screen.AddLabel("In-Game Cheats");
    screen.AddToggle("Hide Game UI", false, ToggleGameCanvas);
    screen.AddToggle("Green Level", false, ToggleGreenLevel);
}

void ZephrinCustomDebugger::UnlockAllLevels() {
    if (QXWorldSelectorUI::ZelkovScenesUnlocked())
        CheatScene::ReportNotInMenu();
    else if (CheatScene::RequireMenu())
        QXMainMenu::Instance->WorldSelectorUI->ZelkovUnlockAllLevels();
}

void ZephrinCustomDebugger::GetEachCastleEquipment() {
    // Must stay first, since QXMainMenu::Instance is used below without a test.
    if (!CheatScene::RequireMenu())
        return;
    AddOneOfEach(*DruneEquipableItemManager::Instance());
    // Opened after the items are added, so whatever the page reads on opening already includes
    // them.
    DruneEquipableItemManager::Instance()->PageUI->OpenPage();
    // The override has to be set before the button refreshes, or the refresh would still work from
    // the old state.
    QXBaseUpgradesBottomButton::SetUnlockOverride(true);
    QXMainMenu::Instance->BaseUpgradesBottomButton->Refresh();
    QXMainMenu::Instance->EquipmentNotificationBubble->SetActive(true);
}

void ZephrinCustomDebugger::MaxWeaponKillCounts() {
    if (!CheatScene::RequireMenu())
        return;
    QXLoadoutUI& loadout = *QXMainMenu::Instance->LoadoutUI;
    // Covers the weapons in the loadout's config and gives each the same fixed count, so a second
    // press changes nothing more. The cards are refreshed once, after the last count is written.
    for (const QXWeaponData& weapon : loadout.WeaponConfig().Weapons)
        SetKillCountOf(weapon.Name, CurrencyCheats::Plenty);
    loadout.RefreshLoadoutCards();
}

void ZephrinCustomDebugger::ToggleGameCanvas(bool hidden) {
    // The toggle says "hidden" while SetActive wants "shown", hence the negation.
    if (CheatScene::RequireBattle())
        QXGameManager::Instance()->Canvas->Object().SetActive(!hidden);
}

void ZephrinCustomDebugger::ToggleGreenLevel(bool green) {
    if (!CheatScene::RequireBattle())
        return;
    // Switching off applies a fixed grey, not a colour remembered from before. The environment
    // goes the opposite way to the green, so that only the plain background is left behind the
    // action.
    QXGameManager::MainCamera()->Background = HexToColor(green ? "48FE38" : "ABABAB00");
    QXGameManager::Instance()->Environment->SetActive(!green);
}

Color ZephrinCustomDebugger::HexToColor(std::string_view hex) {
    // "ABABAB00" is cut to "ABABAB" and parsed as "#ABABAB". Text shorter than six digits is
    // passed on as it is, and value() throws if nothing could be parsed, so callers must give
    // valid hex digits without the leading sign.
    return Color::Parse(fmt::format("#{}", hex.substr(0, 6))).value();
}

} // namespace Kitbag
