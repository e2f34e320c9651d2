#pragma once

#include "games/gate_run/scenes/RunBuilder.h"

namespace VJ {

/// Each world's sky, far hills and near ground with its props. Only the current world's stay shown.
void BuildBackdrops(const VJRunParts& run);

} // namespace VJ
