#pragma once

#include "engine/render/SpriteRenderer.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

/// Units are drawn at this order, and among themselves by their z.
inline constexpr int UnitOrder = 0;
/// Of every unit's attack point. Its collider is centred there too, so that two units that touch are as far apart as
/// their radii, and melee weapons always reach.
inline constexpr float ChestHeight = 1.23f;
inline constexpr float SoldierRadius = 0.8f;
/// Mass times damping, for all units: they settle at their move speed divided by this.
inline constexpr float UnitDrag = 5.f;

struct UnitBuild {
    float mass = 1.f;
    float radius = SoldierRadius;
    Vec2 attackPoint{0.f, ChestHeight};
    /// How white a hit turns it.
    float flash = 0.8f;
};

/// What soldiers and tanks share: body, collider, attack point, and an empty visual parent that flashes.
void AddUnitParts(QXSoldier& unit, const UnitBuild& build);

SpriteRenderer& AddUnitSprite(SceneObject& parent, std::string name, Sprite sprite = {}, Vec3 position = Vec3(0.f));

template <class State>
State& AddState(QXSoldier& unit) {
    State& state = unit.Object().Add<State>();
    state._soldier = unit;
    state._stateManager = unit;
    unit._states.emplace_back(state);
    return state;
}

} // namespace Kitbag
