#pragma once

#include "engine/core/Math.h"

/// Where the run's world stands. The camera sees 19.2 units from top to bottom, and 50 pixels of a 540 x 960 window
/// make one unit.
namespace VJ::RunLayout {

/// Above the energy and health bars of the run's bottom bar.
inline constexpr float GroundY = -2.7f;
inline constexpr Vec3 HeroPosition{-3.3f, GroundY, 0.f};
/// The menu looks at the hero by the campfires; the run moves the camera to x 0.
inline constexpr Vec3 MenuCameraPosition{-1.2f, 0.f, -10.f};
inline constexpr float CameraHalfHeight = 9.6f;
/// Where the gates stand once they have walked in; each waits 10 units further right.
inline constexpr float GateXs[] = {-0.4f, 1.9f, 4.2f};
inline constexpr float GateY = GroundY + 0.35f;
inline constexpr Vec3 ChestPoint{-1.3f, GroundY, 0.4f};
/// A stage of four waves walks the near scenery 40 units, and the view is 11 units wide at 9:16.
inline constexpr float SceneryLength = 4 * 10.f + 16.f;
/// Just inside the right edge, so that a new enemy is seen at once.
inline constexpr float SpawnX = 4.7f;
/// Ordinary enemies are on this layer, for the boomerang.
inline constexpr int EnemyLayer = 9;
/// Sprites nearer the bottom of the lane come first.
inline constexpr float DepthPerUnit = 0.1f;

} // namespace VJ::RunLayout
