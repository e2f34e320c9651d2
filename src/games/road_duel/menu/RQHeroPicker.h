#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/skilltree/SkillTreeConfig.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQGridData.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace RQ {

class RQMainMenu;

enum class RQHeroPickerButtonState { Locked = 0, Unlocked = 1, Picked = 2 };
ENUM_NAMES(RQHeroPickerButtonState, Locked, Unlocked, Picked)

/// One hero's card in the menu: locked until a skill-tree entry unlocks its theme, then picked with a tap.
class RQHeroPicker : public Component {
public:
    /// The menu's big picture of the picked hero.
    Ref<Image> _menuHeroImage;
    Sprite _heroFullBodySprite;
    Ref<SceneObject> _lockedParent;
    Ref<SceneObject> _unlockedParent;
    Ref<Label> _pickIndicatorText;
    Sprite _pickedBG;
    Sprite _unpickedBG;
    Ref<Image> _pickedImage;
    RQTheme _theme = RQTheme::None;

    RQHeroPickerButtonState ButtonState() const { return _buttonState; }
    RQTheme Theme() const { return _theme; }
    /// "Medieval Unlocked", "Medieval Picked": the stored flags, 1 or 0.
    std::string UnlockedKey() const;
    std::string PickedKey() const;
    bool IsStoredPicked() const;

    void Init(RQMainMenu& menu);
    void SetLocked(bool locked);
    void SetPicked(bool picked, bool alertOthers);
    void OnClick();
    /// A bought entry that writes this hero's unlocked flag unlocks it.
    void Refresh(const Drune::SkillTreeEntry& entry);

protected:
    void OnDestroy() override;

private:
    Ref<RQMainMenu> _mainMenu;
    RQHeroPickerButtonState _buttonState = RQHeroPickerButtonState::Locked;
};

} // namespace RQ
