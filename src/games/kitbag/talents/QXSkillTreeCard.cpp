/*
 * Draws one card of the talent tree in its locked, unlocked or purchased state, with a pop when it
 * is bought. Each state setter goes through Enter(), which resets the card to a plain look, and
 * then adds what the state needs. UpdateCard() recomputes price and effect text, and for an
 * unlocked card also the offer; it runs again whenever the upgrade tokens change. Setup() must
 * come first, since price, title and effect come from the talent it stores.
 */
#include "games/kitbag/talents/QXSkillTreeCard.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/language/TranslatedOr.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/talents/QXSkillTreeLine.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"

namespace Kitbag {
namespace {

constexpr float PopScale = 0.45f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float GrowSeconds = 0.15f;

} // namespace

void QXSkillTreeCard::Setup(QXSkillTreeLine& line, const QXSkillTreeConfig::SkillTreeEntry& entry, int level) {
    QXTalentData& talent = QXMainMenu::Instance->SkillTreeUI->_talentConfig->GetTalentData(entry.type);
    _parentLine = line;
    _talentLevel = level;
    _talentData = &talent;
    _icon->SetSprite(talent.TalentIcon);
    ShowTitle();
    SetLocked();
    QXCurrencyManager::OnUpgradeTokenChanged.Subscribe(this, &QXSkillTreeCard::UpdateCard);
    Localization::languageChanged.Subscribe(this, &QXSkillTreeCard::ShowTitle);
}

void QXSkillTreeCard::ShowTitle() {
    _title->SetText(TranslatedOr(_talentData->TalentRewardTitleTranslationKey, _talentData->TalentRewardTitle));
}

void QXSkillTreeCard::SetLocked() {
    // A card that is already locked does not pop, so the calls made while the tree is built stay
    // still.
    if (_state != CardState::Locked)
        PopAnimation();
    Enter(CardState::Locked);
    _bgImage->SetSprite(_locked);
}

void QXSkillTreeCard::SetUnlocked(bool available) {
    Enter(CardState::Unlocked);
    // Stored before UpdateCard(), which reaches ShowOffer() and reads it there.
    _purchaseAvailable = available;
    UpdateCard();
}

void QXSkillTreeCard::SetPurchased(bool active, bool immediate) {
    // The old state is compared before Enter() overwrites it, so a repeated call for a bought card
    // only changes its look and does not celebrate again.
    if (_state != CardState::Purchased)
        Celebrate(immediate);
    Enter(CardState::Purchased);
    _bgImage->SetSprite(active ? _purchased : _purchasedOld);
    _bonusText->Object().SetActive(active);
    _title->Object().SetActive(active);
    UpdateCard();
}

/// The plain look of a state, with nothing on offer.
void QXSkillTreeCard::Enter(CardState state) {
    _state = state;
    const bool isLocked = state == CardState::Locked;
    _button->SetInteractable(false);
    _bgImage->SetColor(isLocked ? _lockedBgColor : Colors::White);
    _icon->SetMaterial(isLocked ? _iconGreyScaleMaterial : nullptr);
    ShowPrice(false);
    _bonusText->Object().SetActive(false);
    _notificationBubble->SetActive(false);
    _purchasedCheck->SetActive(state == CardState::Purchased);
}

void QXSkillTreeCard::UpdateCard() {
    // The cast drops any fraction, so 12.9 costs 12, and 0.5 becomes 0 and reads FREE.
    _price = int(_talentData->PriceStat.GetValueForLevel(_talentLevel));
    _priceText->SetText(_price == 0 ? "FREE" : ToText(_price));
    _bonusText->SetText(_talentData->GetTalentEffectText());
    if (_state == CardState::Unlocked)
        ShowOffer();
}

void QXSkillTreeCard::ShowOffer() {
    const bool hasTokens = QXCurrencyManager::UpgradeToken() >= _price;
    const bool isAffordable = _purchaseAvailable && hasTokens;
    _button->SetInteractable(isAffordable);
    // Three looks: buyable now, next in the column but too dear, and waiting for a card below it.
    _bgImage->SetSprite(isAffordable ? _available : _purchaseAvailable ? _unlocked : _locked);
    ShowPrice(_purchaseAvailable);
    _notificationBubble->SetActive(isAffordable);
    _purchaseButtonImg->SetMaterial(hasTokens ? _purchaseButtonShineMaterial : _iconGreyScaleMaterial);
}

void QXSkillTreeCard::ShowPrice(bool shown) {
    _purchaseButtonImg->Object().SetActive(shown);
    _priceText->Object().SetActive(shown);
    _priceIcon->SetActive(shown && _price != 0);
}

void QXSkillTreeCard::Celebrate(bool immediate) {
    if (!immediate)
        SoundManager::PlayClip("Select");
    // Runs between the shrink and the growth, when the card is smallest at 0.45 of its size.
    PopAnimation([this, immediate] {
        if (!immediate)
            SoundManager::PlayClip("UnlockTalent");
        _particleSystem->Play();
    });
}

void QXSkillTreeCard::PopAnimation(Action midAnimCallback) {
    // A pop still running would fight the new one over the same scale.
    _popTween.Kill();
    const Sequence pop = Sequence(this).Append(ScaleTo(_bgImage, PopScale, ShrinkSeconds));
    if (midAnimCallback)
        pop.Call(std::move(midAnimCallback));
    _popTween = pop.Append(ScaleTo(_bgImage, 1.f, GrowSeconds).With(Ease::OutBack));
}

} // namespace Kitbag
