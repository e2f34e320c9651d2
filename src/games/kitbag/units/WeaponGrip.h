#pragma once

namespace Kitbag {

class QXSoldier;

/// Puts the weapon's sprite into the soldier's hand: under the pivot that swings or aims it, at that weapon's offset
/// and size. Call it once for a soldier; the offsets add up.
void GripWeapon(QXSoldier& soldier);

} // namespace Kitbag
