#include "games/kitbag/loadout/QXLoadoutUI.h"

#include "framework/prefs/Prefs.h"

namespace Kitbag {

int QXLoadoutUI::LoadoutUpgradeCount() { return Prefs::GetInt("LoadoutUpgradeCount"); }

} // namespace Kitbag
