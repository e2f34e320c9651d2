#include "games/kitbag/menu/QXSmallChestUI.h"

#include "framework/prefs/Prefs.h"

namespace Kitbag {

int QXSmallChestUI::ClaimedChestCount() { return Prefs::GetInt("ClaimedChestCount"); }

} // namespace Kitbag
