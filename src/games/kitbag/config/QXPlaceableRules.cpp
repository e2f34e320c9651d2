/*
 * Sets the level range of each kind of placeable and tells why a name may not be summoned.
 * `GetBounds` is the one source for clamping and for the list of valid levels; tables take a wider
 * range for tanks.
 */
#include "games/kitbag/config/QXPlaceableRules.h"

namespace Kitbag {
namespace {

constexpr QXPlaceableLevelRules::Bounds DefaultBounds{0, 3};
constexpr QXPlaceableLevelRules::Bounds CellBounds{0, 6};
constexpr QXPlaceableLevelRules::Bounds TankBounds{0, 7};

std::vector<int> LevelsWithin(QXPlaceableLevelRules::Bounds bounds) {
    std::vector<int> levels;
    for (int level = bounds.Min; level <= bounds.Max; ++level)
        levels.push_back(level);
    return levels;
}

} // namespace

QXPlaceableLevelRules::Bounds QXPlaceableLevelRules::GetBounds(QXPlaceableName name) {
    // Tanks get the default here too, so `Clamp` turns a tank's level 5 into 3.
    return name == QXPlaceableName::Cell ? CellBounds : DefaultBounds;
}

int QXPlaceableLevelRules::Clamp(QXPlaceableName name, int level) {
    return std::clamp(level, GetBounds(name).Min, GetBounds(name).Max);
}

std::vector<int> QXPlaceableLevelRules::ValidLevels(QXPlaceableName name) {
    return LevelsWithin(GetBounds(name));
}

std::vector<int> TableLevelsOf(QXPlaceableName name) {
    return IsTankName(name) ? LevelsWithin(TankBounds) : QXPlaceableLevelRules::ValidLevels(name);
}

std::optional<std::string> QXPlaceableValidationRules::Objection(QXPlaceableName name) const {
    // This comes before the list, so an entry for `None` can give its own reason only when
    // `NoneIsInvalid` is off.
    if (name == QXPlaceableName::None && NoneIsInvalid)
        return Entry{}.Reason;
    const auto entry = std::ranges::find(InvalidPlaceables, name, &Entry::Name);
    return entry == InvalidPlaceables.end() ? std::nullopt : std::optional(entry->Reason);
}

} // namespace Kitbag
