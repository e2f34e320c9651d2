#pragma once

namespace _Fishing::Layers {

/// Fish colliders, which the hook hooks.
inline constexpr int Fish = 8;
/// The hook's trigger, which lake items answer to.
inline constexpr int Hook = 9;
inline constexpr int Items = 10;

} // namespace _Fishing::Layers
