/*
 * Keeps one hero card in step with two stored flags, unlocked and picked, and with the other cards
 * of the menu. `Init` must come first, since it supplies the menu that picking reports to. After
 * that a click picks the card and clears its siblings, and a skill-tree purchase can unlock it.
 */
#include "games/road_duel/menu/RQHeroPicker.h"

#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "widgets/skilltree/SkillTreeManager.h"

namespace RQ {

std::string RQHeroPicker::UnlockedKey() const {
    return NameOf(_theme) + " Unlocked";
}

std::string RQHeroPicker::PickedKey() const {
    return NameOf(_theme) + " Picked";
}

bool RQHeroPicker::IsStoredPicked() const {
    return Store::GetInt(PickedKey()) == 1;
}

void RQHeroPicker::Init(RQMainMenu& menu) {
    _mainMenu = menu;
    // The lock is settled before the pick, because `SetPicked` leaves the state of a locked card
    // alone, and `SetLocked` would overwrite a picked state.
    SetLocked(Store::GetInt(UnlockedKey()) != 1);
    SetPicked(IsStoredPicked(), false);
    Widgets::SkillTreeManager::UpgradePurchased.Subscribe(this, &RQHeroPicker::Refresh);
}

void RQHeroPicker::SetLocked(bool locked) {
    _buttonState = locked ? RQHeroPickerButtonState::Locked : RQHeroPickerButtonState::Unlocked;
    if (_lockedParent)
        _lockedParent->SetActive(locked);
    if (_unlockedParent)
        _unlockedParent->SetActive(!locked);
    Store::SetInt(UnlockedKey(), locked ? 0 : 1);
}

void RQHeroPicker::SetPicked(bool picked, bool alertOthers) {
    if (_buttonState != RQHeroPickerButtonState::Locked)
        _buttonState = picked ? RQHeroPickerButtonState::Picked : RQHeroPickerButtonState::Unlocked;
    if (_pickIndicatorText)
        _pickIndicatorText->SetText(picked ? "PICKED" : "PICK");
    if (_pickedImage)
        _pickedImage->SetSprite(picked ? _pickedBG : _unpickedBG);
    if (picked) {
        if (_menuHeroImage)
            _menuHeroImage->SetSprite(_heroFullBodySprite);
        Store::SetInt(PickedKey(), 1);
        _mainMenu->SetPlayerTheme(_theme);
        HapticsManager::PlayHaptic(HapticPreset::Selection);
    } else {
        Store::SetInt(PickedKey(), 0);
    }
    // The others are called with `alertOthers` false; with true, each would in turn clear its
    // siblings and the calls would never end.
    if (alertOthers)
        for (const Ref<RQHeroPicker>& other : _mainMenu->HeroPickerButtons)
            if (other && other.Get() != this)
                other->SetPicked(false, false);
}

void RQHeroPicker::OnClick() {
    // A card already picked ignores the click too, so sound and haptics do not repeat.
    if (_buttonState != RQHeroPickerButtonState::Unlocked)
        return;
    SetPicked(true, true);
    SoundManager::PlayClip(NameOf(_theme) + "Picked", {.volume = 1.f});
}

void RQHeroPicker::Refresh(const Drune::SkillTreeEntry& entry) {
    if (entry.StoredIntKey == UnlockedKey())
        SetLocked(Store::GetInt(UnlockedKey()) != 1);
}

void RQHeroPicker::OnDestroy() {
    Widgets::SkillTreeManager::UpgradePurchased.Unsubscribe(this, &RQHeroPicker::Refresh);
}

} // namespace RQ
