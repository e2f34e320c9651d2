/*
 * Declares the two pieces of a reward row, the cards and the separators between them, which show
 * what their Init was last given.
 */
#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

// None leaves the parts that depend on the state as they were.
enum class QXFreebiesCardState { None = 0, Claimed = 10, Available = 20, Locked = 30 };

// Init may be repeated on a live card, since the other three states set each of those parts anew.
class QXFreebiesCard : public Component {
public:
    Ref<RectTransform> RT;
    Ref<SceneObject> _notificationBubble;
    Ref<SceneObject> _claimedCover;
    Ref<SceneObject> _claimedText;
    Ref<SceneObject> _lockIcon;
    Ref<SceneObject> _shine;
    Ref<Label> _amountText;
    Ref<Image> _icon;

    void Init(QXFreebiesCardState state, int amount, Sprite icon);
};

/// The arrow between two cards.
class QXFreebiesSeparator : public Component {
public:
    Ref<SceneObject> _locked;
    Ref<SceneObject> _unlocked;

    void Init(bool locked);
};

} // namespace Kitbag
