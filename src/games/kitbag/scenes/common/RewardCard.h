#pragma once

#include "games/kitbag/run/QXEndUIRewardCard.h"

namespace Kitbag {

inline constexpr Vec2 RewardCardSize{230.f, 260.f};

/// A blank card for a row or a grid: the function of a `Template<QXEndUIRewardCard>`.
QXEndUIRewardCard& AddRewardCard(SceneObject& parent);

} // namespace Kitbag
