#pragma once

#include "engine/core/Math.h"
#include "games/kitbag/Namespaces.h"
#include "widgets/Spot.h"

/// Where things stand in the battle scene. A 9:16 window shows x -3.2 to 27.2, and y -8 to 46 in preparation or 9.5 to
/// 63.5 in battle; a 3:4 window shows x -8.25 to 32.25, and a 9:21 window 8.4 more above and below.
namespace Kitbag::BattleLayout {

inline constexpr float CenterX = 12.f;
/// Close enough for the pick ray, which is only 10 long.
inline constexpr Vec3 CameraPosition{CenterX, 19.f, -8.f};
/// What a 9:16 window shows across. Taller ones show no less, so that the castle stays in sight.
inline constexpr float NarrowestView = 30.375f;
/// As wide as the widest window shows, and a little more.
inline constexpr float SceneWidth = 44.f;

/// The bottom edge of the landscape; the wall that the bag hangs on lies below.
inline constexpr float GroundY = 30.f;
inline constexpr float LaneBottom = 32.f;
inline constexpr float LaneTop = 50.f;
/// Off screen in every window.
inline constexpr float EnemyEntryX = 33.f;
/// The ground under the keep.
inline constexpr Vec3 CastlePosition{0.2f, 35.f, 0.f};
/// The middle of the belt.
inline constexpr float ConveyorY = 29.2f;

/// The grid shrinks towards this point for the battle: its top edge, which so stays clear of the power panel.
inline constexpr Vec3 GridPivot{CenterX, 25.4f, 0.f};
/// The bottom left corner of the 8 by 6 grid in preparation, in the world.
inline constexpr Vec3 GridOrigin{0.f, 7.4f, 0.f};
inline constexpr Vec3 PowerPanelPosition{CenterX, 27.f, 0.f};
inline constexpr Vec3 BoardCenter{CenterX, 2.1f, 0.f};
/// Holds a piece of three rows.
inline constexpr Vec2 BoardSize{26.f, 9.6f};

/// The HUD's bottom row.
inline constexpr Spot UniqueButtonSpot = At(Anchor::Bottom, {-364.f, 102.f}, {288.f, 160.f});
inline constexpr Spot SummonButtonSpot = At(Anchor::Bottom, {-12.f, 102.f}, {368.f, 160.f});
inline constexpr Spot StartButtonSpot = At(Anchor::Bottom, {352.f, 102.f}, {312.f, 160.f});

/// Sorting orders in the world. Everything that plays lies above these.
inline constexpr int WallOrder = -1000;
inline constexpr int BackdropOrder = -990;

/// Sorting orders of the overlay canvases.
inline constexpr int HudOrder = 10;
inline constexpr int TutorialOrder = 20;
inline constexpr int PopupOrder = 30;
inline constexpr int IconFlightOrder = 50;

} // namespace Kitbag::BattleLayout
