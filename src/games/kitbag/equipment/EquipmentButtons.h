#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Works while every merge slot holds a card.
class DruneEquipableItemMergeButton : public Component {
public:
    Ref<Button> _button;
    Ref<Label> _mergeText;
    Color _activeTextColor;
    Color _passiveTextColor;

    void Refresh();
    void Merge();
};

/// One of the equipment page's own tabs.
class DruneTabActionButton : public Component {
public:
    /// The one clicked last.
    static inline Ref<DruneTabActionButton> ActiveActionButton;
    static inline Event<> OnActionButtonClicked;

    Ref<Image> _bgImage;
    Ref<Label> _text;
    Ref<ScrollView> _scrollViewToReset;
    Sprite _activeBGSprite;
    Sprite _passiveBGSprite;
    Color _activeColor;
    Color _passiveColor;

    void OnClick();
    /// Puts the cards that are picked for a merge back.
    void DiscardMergeComponents();
    void ShowActive(bool isActive);

protected:
    void OnStart() override;

private:
    void OnDifferentActionButtonClicked();
};

} // namespace Kitbag
