/*
 * Reads a footprint for each hero and weapon by name, and a list of them for the cell.
 */
#include "games/kitbag/config/Footprints.h"

#include "games/kitbag/config/QXPlaceableRules.h"

namespace Kitbag {

void Footprints::Fields(Record& record) {
    for (QXPlaceableName name : ValuesOf<QXPlaceableName>())
        if (IsHeroName(name) || IsWeaponName(name))
            record.Required(NameOf(name), _pieces[name]);
    record.Required("Cell", _cellTiles);
    // OfCellTile uses the level as index, and at() throws beyond the end.
    record.Check(_cellTiles.size() == QXPlaceableLevelRules::ValidLevels(QXPlaceableName::Cell).size(),
                 "Cell needs one footprint for each of its levels");
}

} // namespace Kitbag
