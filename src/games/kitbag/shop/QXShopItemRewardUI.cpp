/*
 * Shows new equipment as cards that pop up one after another, then sends them to the menu's
 * upgrades button. OpenUI clears what the last showing left, makes the cards and starts the
 * reveal, whose end brings up the continue button. Pressing that shrinks the content while the
 * cards fly on their own, and FinishClosing then opens the equipment page.
 */
#include "games/kitbag/shop/QXShopItemRewardUI.h"

#include "engine/tween/Tweens.h"
#include "framework/utils/ListExtensions.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

// The cards follow each other faster the more there are.
constexpr float SlowestStep = 0.3f;
constexpr float StepReduction = 0.225f;
constexpr float CardsForFastestStep = 10.f;
constexpr float CardPopSeconds = 0.4f;
constexpr float ContinueLeadSeconds = 0.75f;

constexpr float FlightSeconds = 0.6f;
constexpr float LongestFlightDelay = 0.5f;
// An index, not a count: the second card leaves at once, and the others wait up to
// LongestFlightDelay.
constexpr std::size_t UndelayedCard = 1;

} // namespace

void QXShopItemRewardUI::OpenUI(const std::vector<QXChestEquipmentRewardData>& rewards) {
    KillTweensOwnedBy(this);
    HideContinue();
    // Cards are left here only if the screen opens again before continue was pressed.
    for (const Ref<SceneObject>& card : std::exchange(_activeRewards, {}))
        Destroy(card);
    for (const QXChestEquipmentRewardData& reward : rewards)
        for (int i = 0; i < reward.Amount; ++i)
            AddCard(reward);

    _bgFade->SetBlocksPresses(true);
    FadeTo(_bgFade, 1.f, _fadeDuration).From(0.f).RealTime().OwnedBy(this);
    GrowIn(_contentRT, _fadeDuration).OwnedBy(this);
    RevealCards();
    Object().SetActive(true);
    _contentRT->SetActive(true);
}

void QXShopItemRewardUI::AddCard(const QXChestEquipmentRewardData& reward) {
    const DruneEquipableItemManager& equipment = *DruneEquipableItemManager::Instance();
    DruneEquipableItem& card = equipment.PageUI->EquipableItemTemplate.InstantiateUnder(_weaponUnlockEndUICardHolder);
    card.Setup(DruneEquipableItem::Context::Default, *equipment.Mod->GetEquipableItemConfig(reward.ConfigID),
               *equipment.Mod->GetEquipableItemRarityConfig(reward.RarityIndex));
    _activeRewards.emplace_back(card.Object());
}

void QXShopItemRewardUI::RevealCards() {
    ListExtensions::Shuffle(_activeRewards);
    // One card gives 0.3 - 0.225 * 0.1 = 0.2775 s; from ten cards on the step stays at 0.075 s.
    const float step = SlowestStep - StepReduction * std::min(float(_activeRewards.size()) / CardsForFastestStep, 1.f);
    const Sequence reveal(this);
    reveal.RealTime();
    for (std::size_t i = 0; i < _activeRewards.size(); ++i)
        reveal.Insert(float(i) * step, GrowIn(_activeRewards[i], CardPopSeconds));
    reveal.OnComplete([this] {
        // The wait starts when the last card has popped and is cut by the lead: a duration of 2 s
        // leaves 1.25 s.
        After(this, _tapToContinueWaitDuration - ContinueLeadSeconds, [this] { ShowContinue(); }).RealTime();
    });
}

void QXShopItemRewardUI::ShowContinue() {
    _tapToContinue->Object().SetActive(true);
    _tapToContinue->SetInteractable(true);
    FadeTo(_tapToContinue, 1.f, _fadeDuration).From(0.f).RealTime().OwnedBy(this);
}

void QXShopItemRewardUI::HideContinue() {
    _tapToContinue->SetAlpha(0.f);
    _tapToContinue->SetInteractable(false);
    _tapToContinue->Object().SetActive(false);
}

void QXShopItemRewardUI::OnContinueClicked() {
    // Also stops the continue button's fade in, which would otherwise raise the alpha that
    // HideContinue sets to 0.
    KillTweensOwnedBy(this);
    HideContinue();
    FadeTo(_bgFade, 0.f, _fadeDuration).RealTime().OwnedBy(this);
    ScaleTo(_contentRT, 0.f, _fadeDuration / 2.f)
        .From(1.f)
        .With(Ease::InBack)
        .RealTime()
        .OwnedBy(this)
        .OnComplete([this] { FinishClosing(); });
    SendCardsToTheirTab();
}

void QXShopItemRewardUI::SendCardsToTheirTab() {
    const QXMainMenu& menu = *QXMainMenu::Instance;
    for (std::size_t i = 0; i < _activeRewards.size(); ++i) {
        const Ref<SceneObject> card = _activeRewards[i];
        // Taken out of the content, which is about to shrink and be deactivated, and would take
        // the cards with it.
        card->SetParent(menu.MainMenuCanvas);
        MoveTo(card, menu.BaseUpgradesBottomButton_Closed->Position(), FlightSeconds)
            .With(Ease::InQuart)
            .Delay(i == UndelayedCard ? 0.f : Random::Range(0.f, LongestFlightDelay))
            .OnComplete([card] { Destroy(card); });
    }
    // From here each card's own tween destroys it. Left in the list, it would be destroyed in
    // mid-flight if OpenUI ran again.
    _activeRewards.clear();
}

void QXShopItemRewardUI::FinishClosing() {
    DruneEquipableItemManager::Instance()->PageUI->OpenPage();
    QXMainMenu::Instance->EquipmentNotificationBubble->SetActive(true);
    _contentRT->SetActive(false);
    Object().SetActive(false);
    // Presses are blocked from OpenUI up to this point, the closing movement included.
    _bgFade->SetBlocksPresses(false);
}

} // namespace Kitbag
