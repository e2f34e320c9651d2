#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The bar across the talent tree that opens once enough cards have been bought.
class QXSkillTreeLock : public Component {
public:
    Sprite _lockedSprite;
    Sprite _unlockedSprite;
    std::vector<Ref<RectTransform>> _lockImages;
    Ref<Image> _bgImage;
    Ref<Label> _title;
    Ref<Label> _description;

    void Setup(int level);
    void ToggleLock(bool locked, bool animate = false);
    void UpdateRemaining(int totalPurchases);

private:
    int _requirement = 0;
};

} // namespace Kitbag
