#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// Written as "Knife 2", or as "Knife" for level 0.
struct QXPlaceableLevelPair {
    QXPlaceableName PlaceableName = QXPlaceableName::None;
    int Level = 0;

    bool operator==(const QXPlaceableLevelPair&) const = default;
    /// A text that is no such pair fails the record.
    static QXPlaceableLevelPair Parse(std::string_view text, const Record& place);
    void Transfer(Record& record);
};

/// What one summon brings. Written as the bare list of its items.
struct QXBuyEntry {
    std::vector<QXPlaceableLevelPair> Items;

    void Transfer(Record& record);
};

/// Scripted summons: entry 0 lies on the board when a run begins, entry k is the k-th summon.
struct QXBuyConfig {
    std::vector<QXBuyEntry> BuyEntries;

    void Transfer(Record& record) { record.Value(BuyEntries); }
};

} // namespace Kitbag
