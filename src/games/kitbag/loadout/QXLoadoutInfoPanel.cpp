/*
 * Runs the weapon popup, from opening it to paying for a level. Init shows a weapon, and Refresh
 * then works out its stats, its kill bar and the one way in which the next level can be had now.
 * TryUpgrade acts on that stored choice: it pays at once, plays a video first, or leads to the
 * diamond shop. Tokens, diamonds and videos all end in Upgrade, which raises the level, refreshes
 * the popup and tells the loadout cards.
 */
#include "games/kitbag/loadout/QXLoadoutInfoPanel.h"

#include "engine/core/Log.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/economy/QXAdManager.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/economy/QXRewardedAdButton.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/loadout/LoadoutProgress.h"
#include "games/kitbag/loadout/QXLoadoutUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

using Method = QXLoadoutUpgradeMethod;

constexpr float PunchStrength = 0.2f;
constexpr float PunchSeconds = 0.2f;

/// The label's own icon, the value, and in green what the next level adds.
std::string StatLine(float value, std::optional<float> gain, std::string_view format) {
    // At the top level there is no gain, and the green part is left out.
    const std::string raise =
        gain ? Format("<voffset=0.3em><color=\"green\">+{0}</color></voffset>", ToText(*gain, format)) : "";
    return Format("<sprite=0>{0} {1}", ToText(value, format), raise);
}

void Spend(QXCurrencyType currency, int price) {
    // The amount is signed: a price of 30 is booked as -30.
    QXCurrencyManager::AddCurrency(currency, -price, ToText(QXWorldSelectorUI::LatestWorldUnlocked()),
                                   QXCurrencyType::None, QXCurrencyPlacement::LoadoutUpgrade, "loadout_upgrade");
    QXCurrencyUI::Of(currency)->UpdateTextInstant(false);
}

void Punch(Tween& running, ObjectRef target) {
    // A punch still running is finished first, so that the new one starts from the normal scale
    // and not from a half-swollen one.
    running.Complete();
    running = PunchScale(target, PunchStrength, PunchSeconds, 1).OnComplete([target] { target->SetLocalScale(1.f); });
}

} // namespace

void QXLoadoutInfoPanel::Init(const QXLoadoutData& loadoutData) {
    Object().SetActive(true);
    // A popup reopened while it closes still has a tween that ends by switching the object off;
    // killing it keeps the popup open.
    _popupTween.Kill();
    _popupTween = GrowIn(_content);
    ShowWeapon(loadoutData);
    Refresh();
    SoundManager::PlayClip("Settings");
}

void QXLoadoutInfoPanel::ShowWeapon(const QXLoadoutData& loadoutData) {
    _loadoutData = &loadoutData;
    _weaponIcon->SetSprite(loadoutData.WeaponIcon);
    _weaponNameText->SetText(NameOf(loadoutData.WeaponName));
}

void QXLoadoutInfoPanel::Refresh() {
    const LoadoutProgress progress(*_loadoutData);
    ShowStats();
    _fill->SetFillAmount(progress.KillShare());
    _fill->SetSprite(progress.HasKills() ? _greenFillBar : _grayFillBar);
    _killCountText->SetText(progress.KillText());
    _upgradeMethod = ChooseMethod(progress);
    ShowButton(progress);
    _currentLevelText->SetText(progress.LevelText());
}

void QXLoadoutInfoPanel::ShowStats() {
    const QXWeaponConfig& weapons = QXMainMenu::Instance->LoadoutUI->WeaponConfig();
    const QXPlaceableName name = _loadoutData->WeaponName;
    // Damage is shown relative to reload time: 10 damage at a reload of 0.5 reads as 20. The gain
    // is divided by the same number, so the two figures can be added.
    const float reload = weapons.GetWeaponData(name, 0).ReloadTime;
    std::optional<float> healthGain, damageGain;
    if (!_loadoutData->IsMaxLevel()) {
        healthGain = float(_loadoutData->HealthIncreaseByLevel());
        damageGain = _loadoutData->DamageIncreaseByLevelFloat() / reload;
    }
    _healthUpgradeInfoText->SetText(StatLine(weapons.GetSoldierBonusHealth(name, 0, QXTeam::Player), healthGain, "F0"));
    _damageUpgradeInfoText->SetText(StatLine(weapons.GetDamage(name, 0, QXTeam::Player) / reload, damageGain, "0.#"));
}

// The order is the rule: without the kills nothing is for sale, then tokens go before diamonds.
// The last two methods are for a player who has the kills but can afford neither.
Method QXLoadoutInfoPanel::ChooseMethod(const LoadoutProgress& progress) const {
    if (!progress.HasKills())
        return Method::None;
    if (progress.HasTokens())
        return Method::UpgradeToken;
    if (progress.HasDiamonds())
        return Method::Diamond;
    // The free video is offered just for the weapon that this panel upgraded last, and until one
    // video has paid. After an upgrade of one weapon, opening a second one leads to the diamond
    // shop instead.
    return _rvUsedForUpgrade || _latestUpgradedWeapon != _loadoutData->WeaponName ? Method::DiamondIAP : Method::RV;
}

void QXLoadoutInfoPanel::ShowButton(const LoadoutProgress& progress) {
    if (_upgradeMethod == Method::RV)
        _rvThrobber->Activate();
    else if (_upgradeMethod != Method::None)
        _rvThrobber->Deactivate();

    // The maximum is tested first, so no price shows there. Below it, a weapon that lacks kills
    // falls to the last branch and shows its token price on a button that cannot be pressed.
    if (_loadoutData->IsMaxLevel())
        SetButtonText("Loadout.ItemPopUp.Upgrade.Max");
    else if (_upgradeMethod == Method::Diamond || _upgradeMethod == Method::DiamondIAP)
        SetButtonText("Loadout.ItemPopUp.Upgrade.Diamond", progress.DiamondCost());
    else if (_upgradeMethod == Method::RV)
        SetButtonText("Loadout.ItemPopUp.Upgrade.Free");
    else
        SetButtonText("Loadout.ItemPopUp.Upgrade", progress.TokenCost());
    _upgradeButton->SetInteractable(_upgradeMethod != Method::None);
}

void QXLoadoutInfoPanel::SetButtonText(std::string key, std::optional<int> price) {
    _upgradeButtonTextTranslator->key = std::move(key);
    if (price)
        _upgradeButtonTextTranslator->SetFormatValues({*price});
    // Comes last, as the key and the price must both be in place for the new text.
    _upgradeButtonTextTranslator->Translate();
}

void QXLoadoutInfoPanel::TryUpgrade() {
    switch (_upgradeMethod) {
    case Method::UpgradeToken:
    case Method::Diamond: return Upgrade();
    case Method::RV: return WatchVideo();
    case Method::DiamondIAP: return QXMainMenu::Instance->NavigateToDiamondIAPPurchase();
    case Method::None: return Log::Error("Player shouldn't had be able to use upgrade here.");
    }
}

void QXLoadoutInfoPanel::WatchVideo() {
    // The weapon is captured when the video is asked for, because _loadoutData may point to
    // another by the time it ends. The panel is held as a Ref and tested, since it may be gone by
    // then.
    const auto onResult = [panel = Ref(this), weapon = _loadoutData](bool success) {
        if (success && panel)
            panel->OnVideoWatched(*weapon);
    };
    QXAdManager::Instance()->TryShowRV(onResult, "LoadoutUpgrade");
}

/// A slow video can end after the popup has moved on to another weapon, or to a price.
void QXLoadoutInfoPanel::OnVideoWatched(const QXLoadoutData& loadoutData) {
    // The flag is tested and set in one step, so a second finished video gives nothing.
    if (std::exchange(_rvUsedForUpgrade, true) || loadoutData.IsMaxLevel())
        return;
    ShowWeapon(loadoutData);
    // Refresh may have chosen a price in the meantime; setting the method back makes Pay charge
    // nothing.
    _upgradeMethod = Method::RV;
    Upgrade();
}

void QXLoadoutInfoPanel::Upgrade() {
    // Set before Refresh, whose choice between video and diamond shop depends on it.
    _latestUpgradedWeapon = _loadoutData->WeaponName;
    // Must come before Refresh, which replaces _upgradeMethod with the choice for the next level.
    Pay();
    _loadoutData->SetLevel(_loadoutData->Level() + 1);
    Refresh();
    Celebrate();
    QXLoadoutUI::SetLoadoutUpgradeCount(TruncateToInt(QXLoadoutUI::LoadoutUpgradeCount() + 1.0));
    QXLoadoutUI::OnLoadoutCardUpgrade.Raise();
}

void QXLoadoutInfoPanel::Pay() {
    const LoadoutProgress progress(*_loadoutData);
    if (_upgradeMethod == Method::Diamond) {
        // Read before the upgrade is counted, because the count raises the diamond price and the
        // player would pay more than the button said.
        const int price = progress.DiamondCost();
        QXLoadoutUI::CountDiamondUpgrade(_loadoutData->WeaponName);
        Spend(QXCurrencyType::Diamond, price);
    } else if (_upgradeMethod == Method::UpgradeToken) {
        Spend(QXCurrencyType::Token, progress.TokenCost());
    }
}

void QXLoadoutInfoPanel::Celebrate() {
    Punch(_fillPunchTween, _fillBG);
    Punch(_weaponPunchTween, _weaponIcon);
    _upgradeParticleSystem->Play();
    SoundManager::PlayClip("LoadoutUpgrade");
}

void QXLoadoutInfoPanel::Close() {
    ClosePopup();
    SoundManager::PlayClip("CloseUI");
}

void QXLoadoutInfoPanel::ClosePopup() {
    _popupTween.Kill();
    // The object is switched off after the shrinking, not before it, or the motion would not be
    // seen.
    _popupTween = ShrinkAway(_content).OnComplete(Call(Object(), &SceneObject::SetActive, false));
}

} // namespace Kitbag
