/*
 * Predicts the army's power and health for the grid as it stands or after a drop, without changing
 * the grid. The constructor sorts the drop into a merge, a landing or neither and notes what it
 * would push aside. Totals then goes through the weapons, and AddPairs adds one share for each
 * hero that a weapon touches.
 */
#include "games/kitbag/bag/ArmyForecast.h"

#include "games/kitbag/bag/QXItemBackpack.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

ArmyForecast::ArmyForecast(const QXGrid& grid, IPlaceable& dragged, QXCell* pivot) : _grid(grid), _dragged(&dragged) {
    _mergeTarget = pivot ? pivot->MergeTargetFor(dragged) : nullptr;
    if (!pivot || _mergeTarget || !grid.Fits(dragged, *pivot))
        return;
    const CellList covered = grid.Footprint(dragged, *pivot);
    _landingPivot = pivot;
    _displaced = PlaceablesOn(covered);
    if (dragged.IsHero())
        _newHeroCells = covered;
}

ArmyTotals ArmyForecast::Totals() const {
    ArmyTotals totals;
    const auto* draggedWeapon = _dragged.As<QXItemBackpack>();
    CellList heroCells;
    // The dragged weapon is left out here, so that its old place does not count, and is added
    // below at its landing pivot.
    for (const QXItemBackpack* weapon : _grid.Object().GetAllInChildren<QXItemBackpack>())
        if (weapon != draggedWeapon && !IsDisplaced(*weapon) && weapon->IsTouchingHero(heroCells, _newHeroCells))
            AddPairs(totals, *weapon, heroCells);
    if (draggedWeapon && _landingPivot && draggedWeapon->IsTouchingHeroDry(heroCells, *_landingPivot))
        AddPairs(totals, *draggedWeapon, heroCells);
    return totals;
}

void ArmyForecast::AddPairs(ArmyTotals& totals, const IPlaceable& weapon, const CellList& heroCells) const {
    const QXWeaponConfig& config = *QXGameManager::Instance()->WeaponConfig;
    const float bonusHealth = config.GetSoldierBonusHealth(weapon.Name(), LevelOf(weapon), QXTeam::Player);
    std::vector<Ref<IPlaceable>> counted;
    for (const Ref<QXCell>& cell : heroCells) {
        // A cell that the dragged hero would cover counts as his, whatever lies there now.
        const Ref<IPlaceable> hero = std::ranges::count(_newHeroCells, cell) ? _dragged : cell->PlaceableOnCell;
        if (!hero || IsDisplaced(*hero) || std::ranges::count(counted, hero))
            continue;
        // A hero who fills several touched cells turns up once for each, but counts once per
        // weapon.
        counted.push_back(hero);
        totals.Power += config.GetPower(weapon.Name(), LevelOf(weapon));
        // Each pair is truncated before it is added, so two pairs of 10.6 give 20, not 21.
        totals.Health +=
            TruncateToInt(config.GetSoldierBaseHealth(hero->Name(), LevelOf(*hero), QXTeam::Player) + bonusHealth);
    }
}

bool ArmyForecast::IsDisplaced(const IPlaceable& placeable) const {
    return std::ranges::count(_displaced, &placeable, &Ref<IPlaceable>::Get) > 0;
}

int ArmyForecast::LevelOf(const IPlaceable& placeable) const {
    return placeable.Level() + (&placeable == _mergeTarget.Get() ? 1 : 0);
}

} // namespace Kitbag
