/*
 * Shows one upgrade and sells its next level for food. Init binds the card to an upgrade, and from
 * then on purchases and changes of the food count redraw it through RefreshUI. CanBuy is the one
 * test behind the button, the card's look and the purchase itself, so these three agree. Redrawing
 * pauses while the hook is moving.
 */
#include "games/fishing/upgrades/UpgradeCard.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/upgrades/Upgrade.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

/// The level whose purchase plays the fanfare, whatever the number of stars.
constexpr int FanfareLevel = 4;

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

/// A share as a whole percentage. The sum of a few tenths can fall a hair short of its value, which truncation
/// would otherwise show one lower.
std::string Percent(double share) {
    // 0.29 * 100 comes out as 28.999999999999996, which would show as 28%; the small addition
    // makes it 29%.
    return std::to_string(int(share * 100.0 + 1e-6)) + "%";
}

std::string SpeedFactor(int level) {
    // Worked out from the level and not from the stat: level 0 shows x1.0 and level 3 shows x1.3.
    return fmt::format("x{:.1f}", level * 0.1 + 1.0);
}

} // namespace

void UpgradeCard::OnWake() {
    // These events can arrive before Init; RefreshUI then returns, as there is no upgrade yet.
    OnAnyUpgradeClaimed.Subscribe(this, &UpgradeCard::RefreshUI);
    PlayerViking::OnFoodCountChanged.Subscribe(this, &UpgradeCard::RefreshUI);
}

void UpgradeCard::OnDestroy() {
    OnAnyUpgradeClaimed.Unsubscribe(this);
    PlayerViking::OnFoodCountChanged.Unsubscribe(this);
}

void UpgradeCard::Init(Upgrade& upgrade, UpgradeManager& manager) {
    // Only the address is kept, and a purchase raises Level through it. The upgrade must outlive
    // the card and must not move, as it would if its vector grew.
    _upgrade = &upgrade;
    _upgradeManager = manager;
    SetText(_info, upgrade.Info);
    if (_icon)
        _icon->SetSprite(upgrade.Icon);
    RefreshUI();
}

// A viking assigned to the card comes before the game manager's; the result is null when there is
// neither.
PlayerViking* UpgradeCard::Viking() const {
    if (_playerViking)
        return _playerViking.Get();
    const Ref<GameManager> manager = GameManager::Instance();
    return manager ? manager->PlayerViking.Get() : nullptr;
}

bool UpgradeCard::IsHookMoving() const {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->Hook && manager->Hook->IsMoving;
}

bool UpgradeCard::IsAtMaximum() const {
    return _upgrade && _upgrade->Level >= int(_stars.size());
}

bool UpgradeCard::CanBuy() const {
    // The level is compared with the costs before Cost() is called, since Cost() throws once there
    // is no next price.
    return _upgrade && !IsAtMaximum() && _upgrade->Level < int(_upgrade->Costs.size()) &&
           PlayerViking::FoodCount() >= float(_upgrade->Cost());
}

void UpgradeCard::RefreshUI() {
    if (!_upgrade || IsHookMoving())
        return;
    ShowStars();
    ShowPrice();
    ShowValues();
    ShowLook();
}

void UpgradeCard::ShowStars() {
    for (std::size_t k = 0; k < _stars.size(); ++k)
        if (_stars[k])
            _stars[k]->SetSprite(int(k) < _upgrade->Level ? _fullStar : _emptyStar);
}

void UpgradeCard::ShowPrice() {
    const bool atMaximum = IsAtMaximum();
    Show(_costBG, !atMaximum);
    Show(_costMaxText, atMaximum);
    if (!atMaximum && _upgrade->Level < int(_upgrade->Costs.size()))
        SetText(_cost, std::to_string(_upgrade->Cost()));
    if (_claimButton)
        _claimButton->SetInteractable(CanBuy());
}

void UpgradeCard::ShowValues() {
    PlayerViking* viking = Viking();
    if (!viking)
        return;
    const std::string& name = _upgrade->Effect.name;
    const double s = viking->GetStat(name).Value();
    // The preview uses the first modifier alone. Damage is multiplied by it, so 10 with an amount
    // of 1.5 shows 10 and 15, while lifesteal and the remaining stat add it.
    const double a = _upgrade->Effect.modifiers.empty() ? 0.0 : _upgrade->Effect.modifiers.front()->amount;
    if (name == PlayerViking::AttackDamageId) {
        SetText(_currentValue, std::to_string(int(s)));
        SetText(_nextValue, std::to_string(int(s * a)));
    } else if (name == PlayerViking::AttackSpeedId) {
        SetText(_currentValue, SpeedFactor(_upgrade->Level));
        SetText(_nextValue, SpeedFactor(_upgrade->Level + 1));
    } else if (name == PlayerViking::LifestealId) {
        SetText(_currentValue, Percent(s));
        SetText(_nextValue, Percent(s + a));
    } else {
        SetText(_currentValue, std::to_string(int(s)));
        SetText(_nextValue, std::to_string(int(s + a)));
    }
}

// CanBuy is false at the maximum, so at most one of the two indicators shows, and the next value
// and its arrow disappear only at the maximum.
void UpgradeCard::ShowLook() {
    const bool affordable = CanBuy();
    const bool atMaximum = IsAtMaximum();
    if (_face)
        _face->SetLocalScale(affordable ? AffordableScale : IdleScale);
    Show(_maxStarsIndicator, !affordable && atMaximum);
    Show(_notEnoughFoodIndicator, !affordable && !atMaximum);
    if (_nextValue)
        _nextValue->Object().SetActive(affordable || !atMaximum);
    Show(_arrow, affordable || !atMaximum);
}

void UpgradeCard::OnUpgradeClaimed() {
    if (!CanBuy() || !_upgradeManager)
        return;
    // Read before the level goes up, because Cost() would then give the next price or throw after
    // the last one.
    const int cost = _upgrade->Cost();
    _upgradeManager->AddEffect(Drune::Effect(_upgrade->Effect));
    Log::Info("{} upgraded", _upgrade->Effect.name);
    PlayerViking::SetFoodCount(PlayerViking::FoodCount() - float(cost));
    ++_upgrade->Level;
    // A redraw set off by the food count above would still see the old level, so the card is drawn
    // again here.
    RefreshUI();
    HapticsManager::PlayHaptic(HapticPreset::Selection);
    // The level has already been raised, so the fanfare goes with the purchase from 3 to 4.
    SoundManager::PlayClip(_upgrade->Level == FanfareLevel ? "UpgradeMax" : "UpgradeClaim", {.volume = 0.25f});
    OnAnyUpgradeClaimed.Raise();
}

} // namespace _Fishing
