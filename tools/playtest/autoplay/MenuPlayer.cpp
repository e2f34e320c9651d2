/*
 * Goes through the menu tab by tab and leaves it by starting a run. Popups and tutorial hands can
 * turn up along the way, so the steps repeat under Hands::KeepTrying and call HandleInterruption
 * when something is in the way. The menu's instance is gone once the battle scene takes over, and
 * its absence is the sign that the visit is done.
 */
#include "playtest/autoplay/MenuPlayer.h"

#include "engine/ui/Button.h"
#include "games/kitbag/loadout/QXBaseUpgradesBottomButton.h"
#include "games/kitbag/menu/QXEnergyManager.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXMainMenuContent.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXSmallChestUI.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "playtest/autoplay/Spending.h"

namespace Playtest {

namespace {

/// Popups, chests and tutorial hands take up to this long to appear.
constexpr double ArrivalSeconds = 1.6;

// Valid only while the menu exists, which StartRun makes sure of before it goes on to the chests
// and tabs.
QXMainMenu& Menu() {
    return *QXMainMenu::Instance;
}

Ref<QXSmallChestUI> ReadyChest() {
    for (const Ref<QXSmallChestUI>& chest : Menu().WorldSelectorUI->SmallChestManager()->SmallChests)
        if (chest && !chest->Locked && !chest->Claimed())
            return chest;
    return nullptr;
}

} // namespace

void MenuPlayer::StartRun() {
    if (QXMainMenu::Instance)
        Settle();
    // Taking up a saved run leaves the menu at once.
    if (!QXMainMenu::Instance)
        return;
    ClaimChests();
    if (!_isIdle)
        Spend();
    OpenTab("BattleTab", Menu().BattleContent);
    _hands.KeepTrying("start a run", [this] { return TryToStart(); });
}

void MenuPlayer::Settle() {
    _hands.KeepTrying("get past the menu's popups and tutorials", [this] {
        // The wait comes before the look, since a popup still on its way would be missed and the
        // menu taken for settled.
        _hands.Wait(ArrivalSeconds);
        return !QXMainMenu::Instance || !HandleInterruption();
    });
}

/// A hand may point into a popup, so it comes first.
bool MenuPlayer::HandleInterruption() {
    // For an idle player a hand that points into a talent card does not count, and DismissPopup
    // gets its turn instead.
    const auto isWanted = [this](const SceneObject& button) {
        return !_isIdle || !button.GetInParents<QXSkillTreeCard>();
    };
    return _hands.FollowTutorialHand(isWanted) || _hands.DismissPopup();
}

void MenuPlayer::OpenTab(std::string_view button, const Ref<QXMainMenuContent>& content) {
    _hands.KeepTrying(fmt::format("open {}", button), [&] {
        // When the tab's button cannot be tapped, a popup or a tutorial may be holding it back, so
        // that is dealt with and the next try taps again.
        if (Menu().ActiveContent != content && !_hands.TapButton(button))
            HandleInterruption();
        return Menu().ActiveContent == content;
    });
}

void MenuPlayer::ClaimChests() {
    _hands.KeepTrying("claim the chests", [this] {
        if (ReadyChest()) {
            OpenTab("BattleTab", Menu().BattleContent);
            _hands.Tap(ReadyChest()->_button);
            Settle();
        }
        return !ReadyChest();
    });
}

void MenuPlayer::Spend() {
    const bool hasCastleTab = !Menu().BaseUpgradesBottomButton->_lockIcon->IsActive();
    OpenTab("ShopTab", Menu().ShopContent);
    Spending::ClaimFreebie(_hands);
    if (hasCastleTab)
        Spending::BuyCrates(_hands);
    OpenTab("LoadoutTab", Menu().LoadoutContent);
    Spending::UpgradeWeapons(_hands);
    OpenTab("TalentsTab", Menu().TalentsContent);
    Spending::BuyTalents(_hands);
    if (hasCastleTab) {
        OpenTab("BaseUpgradesTab", Menu().BaseUpgradesContent);
        Settle();
        Spending::ImproveCastle(_hands);
    }
}

// Does one thing for each call. With world 3 showing and world 5 the newest, two calls tap the
// right arrow and a later one taps the start button. Dealing with an interruption may have led to
// another tab, hence the return to the battle tab.
bool MenuPlayer::TryToStart() {
    if (HandleInterruption())
        OpenTab("BattleTab", Menu().BattleContent);
    else if (QXWorldSelectorUI::CurrentWorldIndex() < QXWorldSelectorUI::LatestWorldUnlocked())
        _hands.Tap(Menu().WorldSelectorUI->_rightButton);
    else if (QXWorldSelectorUI::CurrentWorldIndex() > QXWorldSelectorUI::LatestWorldUnlocked())
        _hands.Tap(Menu().WorldSelectorUI->_leftButton);
    else if (const QXEnergyManager& energy = *Menu().EnergyManager; !energy.CanPlay())
        _hands.LetTimePass(energy._minutesPerEnergy);
    else
        _hands.Tap(Menu().StartButton);
    return !QXMainMenu::Instance;
}

} // namespace Playtest
