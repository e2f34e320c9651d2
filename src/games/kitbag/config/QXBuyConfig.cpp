/*
 * Turns the short text form of scripted summons into name and level pairs, refusing those that the
 * level tables or the summon rules do not allow.
 */
#include "games/kitbag/config/QXBuyConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/Tables.h"

namespace Kitbag {

QXPlaceableLevelPair QXPlaceableLevelPair::Parse(std::string_view text, const Record& place) {
    const std::vector<std::string> words = Split(Trim(text), " ");
    const std::optional<QXPlaceableName> name = ParseEnum<QXPlaceableName>(words.front());
    // "Knife" gives level 0, "Knife 2" gives 2, and a second word that is no number gives no
    // level.
    const std::optional<int> level = words.size() == 1 ? 0 : ParseInt(words.back());
    place.Check(name.has_value(), Format("unknown placeable \"{0}\"", words.front()));
    place.Check(level && words.size() <= 2, Format("expected a name and a level, not \"{0}\"", text));
    // Must follow the two checks above, because it dereferences both name and level.
    place.Check(std::ranges::count(TableLevelsOf(*name), *level) > 0, Format("{0} has no level {1}", *name, *level));
    return {*name, *level};
}

void QXPlaceableLevelPair::Transfer(Record& record) {
    std::string text = Format("{0} {1}", PlaceableName, Level);
    record.Value(text);
    *this = Parse(text, record);
    if (const std::optional<std::string> objection = Tables::SummonRules().Objection(PlaceableName))
        record.Fail(Format("{0}: {1}", PlaceableName, *objection));
}

void QXBuyEntry::Transfer(Record& record) {
    record.Value(Items);
    record.Check(!Items.empty(), "a summon must bring something");
}

} // namespace Kitbag
