/*
 * Runs a skill tree tab in which upgrades are bought strictly in order. The level is the one
 * measure of progress: rows below its index are bought, the row at its index is next, and past the
 * last row there is nothing to buy. `Setup` finds the inventory, builds the rows and shows the
 * price; until it has done so, showing the tab and clicking have no effect. A click pays first,
 * then unlocks the row, stores the bonus and the level, and moves the price, the light and the
 * scroll position on to the next row.
 */
#include "widgets/skilltree/SkillTreeManager.h"

#include "engine/audio/HapticPreset.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DruneCore.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/resources/GlobalInventory.h"
#include "framework/resources/ResourceSystem.h"

#include <fmt/format.h>

namespace Widgets {

using Drune::SkillTreeEntry;
using Drune::SkillTreeUpgradeType;

namespace {

constexpr Color UsableText{1.f, 1.f, 1.f, 1.f};
constexpr Color UnusableText{1.f, 0.f, 0.f, 1.f};
constexpr float ScrollSeconds = 0.5f;
/// Rows this far from the level pop in when the tab opens; the others are shown at once.
constexpr int PunchedRowReach = 6;

// How much higher the next row is placed than this one: a row 150 high with an offset of 20 gives
// 170.
float Step(const SkillTreeUpgradeUI& row) {
    return row.Rect().Size().y + row.NextUpgradeYOffset();
}

} // namespace

int SkillTreeManager::_playerSkillLevel() const {
    // 0 marks a level that has not been read yet. After the first read the kept value answers, so
    // changes must go through the setter below, which updates both it and the stored one.
    if (_level == 0)
        _level = Drune::SkillTreeLevel::Read(_config);
    return _level;
}

void SkillTreeManager::_playerSkillLevel(int level) {
    _level = level;
    Drune::SkillTreeLevel::Write(level);
}

// Gives null outside the rows, which is how callers learn that no upgrade is left.
SkillTreeUpgradeUI* SkillTreeManager::RowAt(int index) const {
    return index >= 0 && index < int(_upgradeUIs.size()) ? _upgradeUIs[size_t(index)].Get() : nullptr;
}

// Null both when nothing is left to buy and when the next entry has no resource. A result that is
// not null therefore also proves that `_nextUpgrade` is set, which callers rely on.
const Drune::ResourceSystem::ResourceConfig* SkillTreeManager::NextResource() const {
    return _nextUpgrade ? _nextUpgrade->SkillTreeEntry().RequiredResource.Get() : nullptr;
}

void SkillTreeManager::Setup() {
    using Drune::ResourceSystem::ResourceSystem;
    const auto inventories = ResourceSystem::GetInventoriesByTag(Drune::GlobalInventory::Tag);
    if (inventories.empty()) {
        Log::Error("Skill tree: no inventory tagged \"{}\" is registered", Drune::GlobalInventory::Tag);
        HidePrice();
        // The inventory stays null, and that is what later makes showing the tab and buying return
        // early.
        return;
    }
    _playerCurrencyInventory = *inventories.front();
    _upgradeButton->OnClick.Subscribe(this, &SkillTreeManager::TryUpgrade);
    // The order matters from here on. The scroll height is summed from the rows, and the light's
    // target and the button's state both depend on the next upgrade that `ShowNextUpgrade` picks.
    AddRows();
    FitScrollContent();
    ShowNextUpgrade();
    UnlockBoughtRows();
    // Taken before any tween has stretched the light, because `OnContentEnabled` starts none
    // without an inventory. Hiding the tab goes back to this size.
    _gradientLightInitialSizeDelta = _gradientLight->SizeDelta();
    CalculateGradientLightTarget();
    UpdateBottomPanelLevelDisplayText();
    ChangeUpgradeButtonState(IsUpgradeAvailable());
    // A tab that is already shown had nothing to read when it was enabled.
    if (_nextUpgrade)
        RefreshHeldAmount();
}

void SkillTreeManager::AddRows() {
    for (const SkillTreeEntry& entry : _config.Entries) {
        const auto& row = entry.UpgradeType == SkillTreeUpgradeType::Major ? _majorUpgradeUI : _minorUpgradeUI;
        SkillTreeUpgradeUI& made = row.InstantiateUnder(_skillTreeEntryParent);
        made.Init(entry);
        // The new row is not in the list yet, so the last one there is its predecessor. The first
        // row has none and stays where its prefab puts it.
        if (const SkillTreeUpgradeUI* previous = RowAt(int(_upgradeUIs.size()) - 1))
            made.Rect().SetAnchoredPosition({0.f, previous->Rect().AnchoredPosition().y + Step(*previous)});
        _upgradeUIs.push_back(made);
        _scrollContentHeight += Step(made);
    }
}

void SkillTreeManager::FitScrollContent() {
    // Adds to the sum that `AddRows` left, so it must run once and after it. Rows of 3000 in a
    // view 1200 high with an offset of 200 make the content 4000 high; with a clamp of 50 the
    // limits below are then 2050 and -2050.
    _scrollContentHeight += _upgradesScrollView->GetRect().Size().y - _scrollContentSizeOffset;
    _scrollContent->SetSizeDelta({_scrollContent->SizeDelta().x, _scrollContentHeight});
    _upgradesScrollView->SetVerticalNormalizedPosition(0.f);
    _upgradesScrollView->MaxClampPosition = _scrollContentHeight * 0.5f + _scrollViewClamp;
    _upgradesScrollView->MinClampPosition = -_upgradesScrollView->MaxClampPosition;
}

void SkillTreeManager::ShowNextUpgrade() {
    // Cleared first, so that it stays empty when every row is bought.
    _nextUpgrade = Ref<SkillTreeUpgradeUI>();
    if (SkillTreeUpgradeUI* next = RowAt(_playerSkillLevelIndex())) {
        _nextUpgrade = *next;
        next->FillHalfLine(_fillDuration, true);
        if (const auto* resource = NextResource())
            _requiredResourceIcon->SetSprite(resource->Icon);
        _requiredResourceAmountText->SetText(std::to_string(next->SkillTreeEntry().RequiredAmountToUpgrade));
    } else {
        HidePrice();
    }
}

// The bonus keys are written again at every set-up, so that a key lost or changed by hand comes back.
void SkillTreeManager::UnlockBoughtRows() {
    // Rows are taken in order, so where two of them share a key the later value stays. No
    // completion callback is passed, which keeps `OnUnlockCompleted` for real purchases.
    for (int i = 0; i < _playerSkillLevelIndex(); ++i) {
        SkillTreeUpgradeUI& row = *RowAt(i);
        row.Unlock(_fillDuration, _lockIconFadeDuration, true);
        const SkillTreeEntry& entry = row.SkillTreeEntry();
        if (!entry.StoredIntKey.empty())
            Store::SetInt(entry.StoredIntKey, entry.StoredIntValue);
    }
}

// Serves both a finished tree and a missing inventory.
void SkillTreeManager::HidePrice() {
    _upgradeButton->Object().SetActive(false);
    _upgradeCounter->SetActive(false);
}

std::vector<const Drune::Effect*> SkillTreeManager::GetPurchasedEffects() const {
    return Drune::SkillTreeLevel::PurchasedEffects(_config, _playerSkillLevel());
}

int SkillTreeManager::GetNextUpgradeRequiredAmount() const {
    const int index = _playerSkillLevelIndex();
    // Reads the configuration and not the rows, so it does not depend on `Setup`. -1 means that
    // nothing is left to buy.
    return index < int(_config.Entries.size()) ? _config.Entries[size_t(index)].RequiredAmountToUpgrade : -1;
}

bool SkillTreeManager::IsUpgradeAvailable() {
    const auto* resource = NextResource();
    // Holding exactly the price is enough. Without a next resource or an inventory the answer is
    // false.
    return resource && _playerCurrencyInventory &&
           _playerCurrencyInventory->GetAmount(*resource) >= _nextUpgrade->SkillTreeEntry().RequiredAmountToUpgrade;
}

void SkillTreeManager::ChangeUpgradeButtonState(bool on) {
    _upgradeButton->SetInteractable(on);
    _upgradeButtonText->SetColor(on ? UsableText : UnusableText);
}

void SkillTreeManager::UpdateBottomPanelLevelDisplayText() {
    // The size tag is left open, so it applies to the number and not to the word before it.
    _bottomPanelLevelDisplayText->SetText(
        fmt::format("LEVEL  <size={}>{}", _bottomPanelLevelFontSize, _playerSkillLevel()));
}

// Adds up how high the light must reach: the steps of all bought rows, the stop point within the
// next one, and the bottom panel's height and position. Two rows of 170, a stop point at 40 and a
// panel 200 high at 0 give 580. When all rows are bought, the manager's own height replaces the
// stop point.
void SkillTreeManager::CalculateGradientLightTarget() {
    const int below = _nextUpgrade ? _playerSkillLevelIndex() : int(_upgradeUIs.size());
    float target = 0.f;
    for (int i = 0; i < below; ++i)
        target += Step(*RowAt(i));
    target += _nextUpgrade ? _nextUpgrade->LineFillStopPoint().AnchoredPosition().y : GetRect().Size().y;
    _gradientLightTargetY = target + _bottomPanelHolder->Size().y + _bottomPanel->AnchoredPosition().y;
}

void SkillTreeManager::ScrollTowardsNextUpgrade() {
    _scrollToTargetTween.Kill();
    const float height = _scrollContent->Size().y;
    // The height is a divisor below, so a content that has no size yet is left alone.
    if (!_nextUpgrade || height <= 0.f)
        return;
    // Turns the row's position into a share of the content: a row at 1500 with an extra offset of
    // 300 in a height of 4000 gives 0.3.
    const float target = (_nextUpgrade->Rect().AnchoredPosition().y - _scrollExtraYOffset) / height;
    // The tween holds its own reference and tests it at each step, since the view may go first.
    const Ref<Drune::ClampedScrollView> view = _upgradesScrollView;
    _scrollToTargetTween = ValueTo(this, view->NormalizedPosition().y, target, ScrollSeconds, [view](float y) {
        if (view)
            view->SetVerticalNormalizedPosition(y);
    });
}

void SkillTreeManager::OnContentEnabled() {
    if (!_playerCurrencyInventory)
        return;
    // The old tween is stopped first, or two would drive the same size. The other animations here
    // are restarted in the same way.
    _gradientLightMoveTween.Kill();
    _gradientLightMoveTween =
        SizeDeltaTo(_gradientLight, {0.f, _gradientLightTargetY}, _gradientLightMoveDuration).With(Ease::Linear);
    PopInRows();
    ChangeUpgradeButtonState(IsUpgradeAvailable());
    if (_nextUpgrade) {
        RefreshHeldAmount();
        ScrollTowardsNextUpgrade();
    }
}

void SkillTreeManager::PopInRows() {
    _punchSequence.Kill();
    Sequence punches(this);
    const int level = _playerSkillLevel();
    int popped = 0;
    for (int i = 0; i < int(_upgradeUIs.size()); ++i) {
        SkillTreeUpgradeUI& row = *RowAt(i);
        if (std::abs(i - level) > PunchedRowReach) {
            // An earlier sequence may have been killed halfway through a pop, so the full scale is
            // set outright.
            row.Rect().SetLocalScale(Vec3(1.f));
            continue;
        }
        const Tween grow = ScaleTo(row.Rect(), 1.f, _upgradePunchDuration).From(0.f).With(Ease::OutBack);
        // Only popping rows count towards the delay, so the first starts at once however high the
        // level is. At level 10 rows 4 to 16 pop; with a delay of 0.05 row 4 starts at 0 and row
        // 16 at 0.6 seconds.
        punches.Insert(_upgradePunchDelay * float(popped++), grow);
    }
    _punchSequence = punches;
}

// Call it only with an inventory and a next upgrade whose resource is set.
void SkillTreeManager::RefreshHeldAmount() {
    const int held = _playerCurrencyInventory->GetAmount(*NextResource());
    _currentResourceAmountText->SetText(std::to_string(held));
    _currentResourceAmountText->SetColor(IsUpgradeAvailable() ? _currentResourceAmountGreen
                                                              : _currentResourceAmountRed);
}

void SkillTreeManager::OnContentDisabled() {
    // The tab may be hidden while its scene is being taken down, so the references are tested.
    if (_upgradesScrollView)
        _upgradesScrollView->SetVerticalNormalizedPosition(0.f);
    _gradientLightMoveTween.Kill();
    _punchSequence.Kill();
    _scrollToTargetTween.Kill();
    // The starting size is recorded only in a `Setup` that found an inventory; without one there
    // is nothing to go back to.
    if (_gradientLight && _playerCurrencyInventory)
        _gradientLight->SetSizeDelta(_gradientLightInitialSizeDelta);
}

void SkillTreeManager::TryUpgrade() {
    const auto* resource = NextResource();
    if (!resource || !_playerCurrencyInventory)
        return;
    const int price = _nextUpgrade->SkillTreeEntry().RequiredAmountToUpgrade;
    // The removal's result decides: if the price could not be taken, nothing is unlocked or
    // stored.
    if (_playerCurrencyInventory->RemoveFromInventory(*resource, price, true, false))
        ProcessUpgradePurchase(false);
}

// The price left the inventory in this frame, and what it bought is stored in the same one, so that the store's commit
// at the end of the frame keeps both or neither.
void SkillTreeManager::ProcessUpgradePurchase(bool usedPremiumCurrency) {
    if (!_nextUpgrade)
        return;
    // Off while the purchase is worked through; the state is worked out again below for the next
    // row, and once more when that row's line has filled.
    ChangeUpgradeButtonState(false);
    // A copy, so that the event and the report describe the bought row on their own.
    const SkillTreeEntry entry = _nextUpgrade->SkillTreeEntry();
    // The unlocking may end after the manager is gone, hence the reference that is tested in the
    // callback.
    _nextUpgrade->Unlock(_fillDuration, _lockIconFadeDuration, false, [self = Ref<SkillTreeManager>(*this)] {
        if (self)
            self->OnUnlockCompleted();
    });
    const bool major = entry.UpgradeType == SkillTreeUpgradeType::Major;
    Drune::SoundManager::PlayClip(major ? "MajorUpgrade" : "MinorUpgrade", {.volume = 0.5f});
    if (!entry.StoredIntKey.empty())
        Store::SetInt(entry.StoredIntKey, entry.StoredIntValue);
    // Raised before the event, so that a listener asking for the purchased effects already gets
    // the new one. The report's index is the new level too.
    _playerSkillLevel(_playerSkillLevel() + 1);
    UpgradePurchased.Raise(entry);
    ReportPurchase(entry, usedPremiumCurrency);

    // The index has moved with the level, so this is the row after the bought one.
    if (SkillTreeUpgradeUI* next = RowAt(_playerSkillLevelIndex())) {
        _nextUpgrade = *next;
        _requiredResourceAmountText->SetText(std::to_string(next->SkillTreeEntry().RequiredAmountToUpgrade));
        RefreshHeldAmount();
        ChangeUpgradeButtonState(IsUpgradeAvailable());
    } else {
        // An empty reference makes the later checks treat the tree as finished.
        _nextUpgrade = Ref<SkillTreeUpgradeUI>();
        HidePrice();
    }
    _gradientLightMoveTween.Kill();
    // Needs both the new level and the new next upgrade, so it comes after the branch above. The
    // light then takes one and a half fills plus the fade: 0.4 and 0.2 seconds give 0.8.
    CalculateGradientLightTarget();
    _gradientLightMoveTween =
        SizeDeltaTo(_gradientLight, {0.f, _gradientLightTargetY}, _fillDuration * 1.5f + _lockIconFadeDuration)
            .With(Ease::Linear);
    UpdateBottomPanelLevelDisplayText();
    Drune::HapticsManager::PlayHaptic(HapticPreset::MediumImpact);
    if (_nextUpgrade)
        ScrollTowardsNextUpgrade();
}

void SkillTreeManager::OnUnlockCompleted() {
    if (!_nextUpgrade)
        return;
    const Ref<SkillTreeManager> self = *this;
    // `_nextUpgrade` is by now the row after the unlocked one. The button is checked again once
    // its half line is full, against the amount held at that moment.
    _nextUpgrade->FillHalfLine(_fillDuration, false).OnComplete([self] {
        if (self)
            self->ChangeUpgradeButtonState(self->IsUpgradeAvailable());
    });
}

// A report that fails must not undo or stop a purchase that is already paid.
void SkillTreeManager::ReportPurchase(const SkillTreeEntry& entry, bool usedPremiumCurrency) {
    try {
        Drune::DruneCore::AnalyticsManager().LogEvent("SkillTreeUpgradePurchase",
                                                      {{"index", _playerSkillLevel()},
                                                       {"premiumUsed", usedPremiumCurrency ? 1 : 0},
                                                       {"skillUpgradeType", std::string(NameOf(entry.UpgradeType))}},
                                                      0.f);
    } catch (const std::exception& error) {
        Log::Info("Skill tree: the purchase report failed: {}", error.what());
    }
}

void SkillTreeManager::OnDestroy() {
    // Ends the subscription made in `Setup`, so that the button does not call a manager that is
    // gone.
    if (_upgradeButton)
        _upgradeButton->OnClick.Unsubscribe(this, &SkillTreeManager::TryUpgrade);
    _gradientLightMoveTween.Kill();
    _punchSequence.Kill();
    _scrollToTargetTween.Kill();
}

// Passes the showing and hiding of the content on to the manager, if there is one.
void SkillTreeContent::OnEnable() {
    if (_skillTreeManager)
        _skillTreeManager->OnContentEnabled();
}

void SkillTreeContent::OnDisable() {
    if (_skillTreeManager)
        _skillTreeManager->OnContentDisabled();
}

} // namespace Widgets
