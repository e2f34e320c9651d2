#pragma once

namespace RQ::MatchLayers {

/// What a dragged tower looks for beneath it.
inline constexpr int Cells = 8;
/// What the towers' ranges see.
inline constexpr int Items = 9;
/// What a tap that picks an attack tower meets.
inline constexpr int TowerTaps = 10;
inline constexpr int PowerUps = 11;

} // namespace RQ::MatchLayers
