/*
 * Fills and animates a popup for one item at one rarity, and passes its buttons on to the manager.
 * OpenPopup stores the configs before anything else, because the level, price and stat helpers
 * read them and work out their numbers anew on each call. Equipping and unequipping close the
 * popup and then look up the card on the page. An upgrade instead refills the open popup with
 * counting numbers and rebuilds the page.
 */
#include "games/kitbag/equipment/DruneEquipmentDetailsPopupUI.h"

#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/TextCounterTweens.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/DruneEquipmentRarityDescriptionEntry.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/language/TranslatedOr.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

constexpr float ScaleSeconds = 0.2f;
constexpr float CountSeconds = 0.75f;
constexpr const char* DeltaFormat = " +{0:F0}";

DruneEquipableItemManager& Manager() {
    return *DruneEquipableItemManager::Instance();
}

// Finishes a running punch first, so that the new one starts from the resting scale and not from
// one in mid-swing.
void Punch(SceneObject& object) {
    CompleteTweens(object);
    PunchScale(object, 0.3f, ScaleSeconds, 1, 1.f);
}

void Translate(Translator& translator, const std::string& key) {
    translator.key = key;
    translator.Translate();
}

} // namespace

// Keeps pointers to both configs, so they must outlive the popup's use of them.
void DruneEquipmentDetailsPopupUI::OpenPopup(bool isEquipped, const DruneEquipableItemConfig& itemConfig,
                                             const DruneEquipableItemRarityConfig& rarityConfig,
                                             Ref<DruneEquipableItem> item, bool forUpgrade) {
    _item = item;
    _itemConfig = &itemConfig;
    _rarityConfig = &rarityConfig;
    _isOpen = true;
    ShowItem();
    ShowBaseStat();
    ShowButtons(isEquipped);
    Object().SetActive(true);
    // A shrink still running from ClosePopup would deactivate the object when it completes, even
    // though the popup is open again. The scale is then reset because the upgrade path has no
    // growing tween to restore it.
    _scaleTween.Kill();
    _content->SetLocalScale(1.f);
    if (forUpgrade)
        CountUp();
    else
        _scaleTween = GrowIn(_content, ScaleSeconds);
    SoundManager::PlayClip("Settings");
    OnPopupOpened.Raise();
}

void DruneEquipmentDetailsPopupUI::ClosePopup() {
    _isOpen = false;
    _scaleTween.Kill();
    // The object stays active until the shrink has ended, so _isOpen, not the active state, tells
    // whether clicks count.
    _scaleTween = ShrinkAway(_content, ScaleSeconds).OnComplete(Call(Object(), &SceneObject::SetActive, false));
    OnPopupClosed.Raise();
}

int DruneEquipmentDetailsPopupUI::Level() const {
    return Manager().EvaluatedLevel(*_itemConfig, *_rarityConfig);
}

// The cost of leaving the current level, rounded down: 149.9 gives 149.
int DruneEquipmentDetailsPopupUI::Price() const {
    return Manager().Mod->UpgradePrice(Level());
}

void DruneEquipmentDetailsPopupUI::ShowItem() {
    // This also sets the kind that CardUnder searches for later.
    _itemCard->Setup(DruneEquipableItem::Context::DetailsPopup, *_itemConfig, *_rarityConfig);
    const std::string& name = _itemConfig->PrettyName;
    _itemName->SetText(TranslatedOr(name, name));
    _levelTextTranslator->SetFormatValues({Level(), _rarityConfig->MaxAllowedLevel});
    _levelTextTranslator->Translate();
    Translate(*_rarityNameTranslator, _rarityConfig->RarityNameTranslationKey);
    _rarityBGImage->SetSprite(Manager().Mod->GetPopupTitleBackgroundForRarityConfig(*_rarityConfig));
    for (const Ref<DruneEquipmentRarityDescriptionEntry>& row : _rarityDescriptions)
        row->Setup(*_itemConfig, *_rarityConfig);
}

void DruneEquipmentDetailsPopupUI::ShowBaseStat() {
    // A count that is still running would write the numbers of the item shown before over these.
    KillTweens(_baseStatValue);
    KillTweens(_baseStatUpgradeDeltaValue);
    _baseStatIcon->SetSprite(_itemConfig->BaseStat.DefaultIcon());
    Translate(*_baseStatNameTranslator, _itemConfig->BaseStat.StatNameTranslationKey);
    _baseStatValue->SetText(ToText(ValueAt(Level()), "F0"));
    // Shows the gain of the next level: 50 now and 56 at the next level read as 50 and +6.
    _baseStatUpgradeDeltaValue->SetText(Format(DeltaFormat, ValueAt(Level() + 1) - ValueAt(Level())));
}

void DruneEquipmentDetailsPopupUI::ShowButtons(bool isEquipped) {
    _upgradeCost->SetText(Format("<sprite=2>{0}", Price()));
    // Only the level cap disables the button. A player short of diamonds can still press it and is
    // led to the purchase page.
    _upgradeButton->SetInteractable(!IsAtLevelCap());
    _upgradeButton->Object().SetActive(isEquipped);
    _unequipButton->Object().SetActive(isEquipped);
    _equipButton->Object().SetActive(!isEquipped);
}

void DruneEquipmentDetailsPopupUI::CountUp() {
    // Runs after the upgrade, so the level before is one less than the current one. Values of 50,
    // 56 and 63 make the stat count from 50 to 56 and the gain from 6 to 7.
    const double before = ValueAt(Level() - 1), now = ValueAt(Level()), next = ValueAt(Level() + 1);
    const auto formatDelta = [](int delta) { return Format(DeltaFormat, delta); };
    Punch(_itemCard->IconImage->Object());
    TextCounterTweens::TweenCounter(_baseStatValue, TruncateToInt(before), TruncateToInt(now), CountSeconds);
    TextCounterTweens::TweenCounter(_baseStatUpgradeDeltaValue, TruncateToInt(now - before), TruncateToInt(next - now),
                                    formatDelta, CountSeconds);
}

/// A rebuild of the page, as after every upgrade, replaces the card that the popup was opened for.
DruneEquipableItem* DruneEquipmentDetailsPopupUI::CardUnder(const Transform& parent) const {
    // A card that still exists but now sits under another parent is passed over too. The search by
    // kind may find nothing, so callers must check for null.
    const bool isStillThere = _item && _item->RT->IsDescendantOf(parent);
    return isStillThere ? _item.Get() : DruneEquipableItem::FindUnder(parent, _itemCard->Kind());
}

void DruneEquipmentDetailsPopupUI::OnEquipButtonClicked() {
    if (!_isOpen)
        return;
    // Closing first clears _isOpen, so a second click during the shrink does not equip again. If
    // no card is found, the popup still closes and the click still sounds.
    ClosePopup();
    if (DruneEquipableItem* card = CardUnder(*Manager().PageUI->EquipableItemContainer))
        Manager().Equip(*card, true);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipmentDetailsPopupUI::OnUnequipButtonClicked() {
    if (!_isOpen)
        return;
    ClosePopup();
    // Looks in the panel with the equipped items, where OnEquipButtonClicked looks among the
    // spares.
    if (DruneEquipableItem* card = CardUnder(*Manager().PageUI->EquipmentVisualizationPanel))
        Manager().Unequip(*card);
    QXMainMenu::Instance->PlayClickSound();
}

void DruneEquipmentDetailsPopupUI::OnUpgradeButtonClicked() {
    if (!_isOpen || IsAtLevelCap())
        return;
    // The exact price is enough: at a price of 100, 100 diamonds buy the upgrade and 99 lead to
    // the purchase page, with the popup left open.
    if (DruneEquipableItemManager::UpgradeCurrencyAmount() < Price())
        return QXMainMenu::Instance->NavigateToDiamondIAPPurchase();
    // The upgrade has to come before the popup is refilled, because CountUp treats the current
    // level as the new one.
    Manager().Upgrade(*_itemConfig, *_rarityConfig);
    OpenPopup(true, *_itemConfig, *_rarityConfig, _item, true);
    CelebrateUpgrade();
}

void DruneEquipmentDetailsPopupUI::CelebrateUpgrade() {
    _upgradeParticleSystem->Play();
    Punch(_upgradeButton->Object());
    // The spare and equipped cards show the old state until this rebuild. It replaces the card in
    // _item, which CardUnder allows for.
    Manager().PageUI->OpenPage();
    SoundManager::PlayClip("LoadoutUpgrade");
}

} // namespace Kitbag
