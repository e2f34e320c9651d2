#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// One weapon of a loadout pack, with the level that the pack would give it.
class QXShopLoadoutPackCard : public Component {
public:
    Ref<Label> _levelText;
    Ref<Label> _weaponNameText;
    Ref<Image> _weaponImage;

    void Init(QXPlaceableName weapon, int levelUpgradeAmount);
};

} // namespace Kitbag
