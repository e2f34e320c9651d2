/*
 * Runs the talents tutorial as a chain of coroutines started from `OnStart`: the player claims a
 * chest, opens the talents tab, then buys a skill. Each step puts up a pointing hand and checks
 * once a frame whether the player has done it. The completed flag goes to the prefs before the
 * first step, so a tutorial broken off midway does not come back.
 */
#include "games/kitbag/tutorial/QXTalentsFTUEManager.h"

#include "engine/scene/Clone.h"
#include "framework/feedback/RQFTUEHand.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXSmallChestUI.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "games/kitbag/talents/QXSkillTreeLine.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

constexpr const char* CompletedKey = "TalentsFTUECompleted";
constexpr float PauseAfterChest = 0.5f;
constexpr int TaughtColumn = 1;

QXMainMenu& Menu() {
    return *QXMainMenu::Instance;
}

Ref<QXSmallChestUI> FirstOpenChest() {
    for (const Ref<QXSmallChestUI>& chest : Menu().WorldSelectorUI->SmallChestManager()->SmallChests)
        if (!chest->Locked)
            return chest;
    return nullptr;
}

/// An invisible copy that keeps the object's place in its layout.
SceneObject& LeavePlaceholder(const SceneObject& object) {
    // The copy takes over the object's sibling index, so the layout keeps a slot there once the
    // original is moved out.
    SceneObject& copy = Clone(object, object.Parent());
    copy.SetName("Placeholder");
    copy.SetSiblingIndex(object.SiblingIndex());
    // Only the images are switched off. The copy itself stays active, or the layout would close
    // the gap.
    for (Image* image : copy.GetAllInChildren<Image>())
        image->SetEnabled(false);
    return copy;
}

} // namespace

bool QXTalentsFTUEManager::Completed() {
    return Prefs::GetBool(CompletedKey);
}
void QXTalentsFTUEManager::SetCompleted(bool completed) {
    Prefs::SetBool(CompletedKey, completed);
}

void QXTalentsFTUEManager::OnWake() {
    // Stores the flag for good, so the tutorial also stays away after the switch is turned back.
    if (Menu().DisableFTUE)
        SetCompleted(true);
}

Routine QXTalentsFTUEManager::Teach() {
    // These are looked at once per start: if the main tutorial ends later, this one waits for the
    // next start of the component.
    if (Completed() || Menu().DisableFTUE || !QXFTUEManager::Completed())
        co_return;
    const Ref<QXSmallChestUI> chest = FirstOpenChest();
    // With all chests locked the flag is still unset, so a later start tries again.
    if (!chest)
        co_return;
    SetCompleted(true);
    co_await TeachChest(chest);
    co_await Seconds(PauseAfterChest);
    co_await TeachTab();
    co_await TeachCard();
}

Routine QXTalentsFTUEManager::TeachChest(Ref<QXSmallChestUI> chest) {
    _clickBlocker->SetActive(true);
    // Object, parent and index are noted before the move, because they are needed to put the chest
    // back.
    const Ref<SceneObject> object = chest->Object();
    const Ref<SceneObject> parent = object->Parent();
    const int siblingIndex = object->SiblingIndex();
    const Ref<SceneObject> placeholder = LeavePlaceholder(*object);
    object->SetParent(Menu().MainMenuCanvas);
    // The layout needs the rest of the frame to place the new placeholder; its position is read
    // only after that.
    co_await EndOfFrame();
    object->SetPosition(placeholder->Position());

    const Ref<RQFTUEHand> hand = PointAt(chest);
    // Unlocking all worlds rebuilds the chests, and the hand goes with this one.
    while (chest && !chest->Claimed())
        co_await NextFrame();
    // Placeholder and blocker go on both paths, before the check below, so that a chest that
    // vanished does not leave the screen blocked.
    Destroy(placeholder);
    _clickBlocker->SetActive(false);
    if (!chest)
        co_return;
    hand->Kill();
    object->SetParent(parent, false);
    // The index counts among the parent's children, so it can be set only after the chest is back
    // under that parent.
    object->SetSiblingIndex(siblingIndex);
}

Routine QXTalentsFTUEManager::TeachTab() {
    const Ref<RQFTUEHand> hand = PointAt(_talentsButton);
    while (Menu().ActiveContent != Menu().TalentsContent)
        co_await NextFrame();
    hand->Kill();
}

Routine QXTalentsFTUEManager::TeachCard() {
    const Ref<QXSkillTreeCard> card = Menu().SkillTreeUI->GetLine(TaughtColumn)->GetCard(0);
    // Without enough tokens the loop below would wait for a purchase that cannot happen. A price
    // of 3 with 2 tokens ends here; 3 tokens go on.
    if (QXCurrencyManager::UpgradeToken() < card->Price())
        co_return;
    const Ref<RQFTUEHand> hand = PointAt(card->TutorialHandTransform());
    // The handler does not look at which skill was bought, so it need not be the card pointed at.
    QXSkillTreeUI::SkillPurchased.Subscribe(this, &QXTalentsFTUEManager::OnResearchClicked);
    while (!_researchClicked)
        co_await NextFrame();
    QXSkillTreeUI::SkillPurchased.Unsubscribe(this);
    hand->Kill();
}

Ref<RQFTUEHand> QXTalentsFTUEManager::PointAt(ObjectRef target) const {
    // The caller keeps the returned hand and must kill it when its step is done.
    RQFTUEHand& hand = HandTemplate.InstantiateUnder(Menu().MainMenuCanvas);
    hand.Init(target);
    return hand;
}

} // namespace Kitbag
