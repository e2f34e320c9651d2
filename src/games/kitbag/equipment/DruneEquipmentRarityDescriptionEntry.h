#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/kitbag/equipment/DruneEquipableItemConfig.h"

namespace Kitbag {

class QXDynamicTranslator;

/// A row of the details popup: the bonus that the shown item grants at one rarity, locked until it is that rare.
class DruneEquipmentRarityDescriptionEntry : public Component {
public:
    const DruneEquipableItemRarityConfig* _rarityConfig = nullptr;
    Ref<Image> _bulletPointImage;
    Ref<Image> _coverImage;
    Ref<Image> _buffIconImage;
    Ref<Label> _descriptionText;
    Ref<QXDynamicTranslator> _descriptionTranslator;
    Color _activeTextColor;
    Color _lockedTextColor;

    void Setup(const DruneEquipableItemConfig& itemConfig, const DruneEquipableItemRarityConfig& rarityConfig);

private:
    void ShowLocked(bool isLocked);
};

} // namespace Kitbag
