#include "games/kitbag/config/QXPlaceableRules.h"

namespace Kitbag {
namespace {

constexpr QXPlaceableLevelRules::Bounds DefaultBounds{0, 3};
constexpr QXPlaceableLevelRules::Bounds CellBounds{0, 6};

} // namespace

QXPlaceableLevelRules::Bounds QXPlaceableLevelRules::GetBounds(QXPlaceableName name) {
    if (IsTankName(name))
        return TankBounds;
    return name == QXPlaceableName::Cell ? CellBounds : DefaultBounds;
}

int QXPlaceableLevelRules::Clamp(QXPlaceableName name, int level) {
    return std::clamp(level, GetBounds(name).Min, GetBounds(name).Max);
}

std::vector<int> QXPlaceableLevelRules::ValidLevels(QXPlaceableName name) {
    std::vector<int> levels;
    for (int level = GetBounds(name).Min; level <= GetBounds(name).Max; ++level)
        levels.push_back(level);
    return levels;
}

std::optional<std::string> QXPlaceableValidationRules::Objection(QXPlaceableName name) const {
    if (name == QXPlaceableName::None && NoneIsInvalid)
        return Entry{}.Reason;
    const auto entry = std::ranges::find(InvalidPlaceables, name, &Entry::Name);
    return entry == InvalidPlaceables.end() ? std::nullopt : std::optional(entry->Reason);
}

} // namespace Kitbag
