#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Keeps the fight where the player can see it; left alone, a winning army would march on to the enemy's entry.
///
/// Its object is an unseen wall that stops only the player's soldiers. The wall stands at the edge of the view while
/// there is an enemy to be seen, and otherwise draws back to the middle of the field. Enemies who stop to shoot before
/// they are in view slide on, so that the wall leaves nobody out of reach.
class FrontLine : public Component {
public:
    static constexpr int Layer = 16;

    // All three are the x of a unit's feet.
    /// Where the player's soldiers wait for the next squad.
    float _rallyX = 0.f;
    /// How far they may ever go. From here the shortest weapon must reach `_viewX`.
    float _limitX = 0.f;
    /// An enemy is in view from here on.
    float _viewX = 0.f;
    /// Units a second.
    float _retreatSpeed = 2.f;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    bool IsEnemyInView() const;
    float RetreatedX() const;
    void DrawEnemiesIn() const;
};

} // namespace Kitbag
