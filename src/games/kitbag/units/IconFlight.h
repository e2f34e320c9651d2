#pragma once

#include "engine/scene/Transform.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

/// Small icons fly from a place on the battlefield to the gold or diamond counter, and count it up as they land. Unless
/// `source` is gone by then, the counter is set to the stored amount afterwards.
void FlyPayoutFrom(const Transform& source, QXCurrencyType currency, int amount);

/// The same flight for a single coin that is only for show.
void FlyCoinFrom(const Transform& source);

} // namespace Kitbag
