/*
 * Writes each row's icon and its amount, summed over the bound inventories, into the row's
 * controls. An inventory change ends in Reorder, which ignores its entries and rebuilds the rows
 * from current totals, so no amounts are kept between calls. Rows without a config are skipped.
 */
#include "framework/resources/UIInventoryVisualizer.h"

#include "framework/utils/StringExtensions.h"

#include <limits>

namespace Drune::ResourceSystem {

const ResourceConfig* ResourceUIEntry::Config() const {
    // A failed lookup is not remembered and is tried again on the next call; a found config stays
    // until SetConfig replaces it.
    if (!_config)
        _config = ConfigRef.Get();
    return _config;
}

void UIInventoryVisualizer::Reorder(const std::vector<InventoryEntry>&) {
    for (const ResourceUIEntry& row : allResourceUIEntries)
        Refresh(row);
}

void UIInventoryVisualizer::Refresh(const ResourceUIEntry& row) const {
    const ResourceConfig* resource = row.Config();
    if (!resource)
        return;
    if (row.TextObject) {
        std::int64_t amount = 0;
        std::int64_t capacity = 0;
        bool unlimited = false;
        for (InventoryModule* inventory : BoundInventories()) {
            amount += inventory->GetAmount(*resource);
            capacity += inventory->Capacity();
            unlimited = unlimited || inventory->Capacity() == -1;
        }
        std::string text = Number(amount);
        if (VisualizeWithCapacity && !unlimited)
            text += "/" + Number(capacity);
        row.TextObject->SetText(text);
    }
    if (row.IconImage)
        row.IconImage->SetSprite(resource->Icon);
}

std::string UIInventoryVisualizer::Number(std::int64_t value) const {
    const int shown = int(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
    return useAbbreviation ? StringExtensions::ToAbbreviatedString(shown) : std::to_string(shown);
}

} // namespace Drune::ResourceSystem
