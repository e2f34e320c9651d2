#pragma once

#include "engine/tween/Tween.h"
#include "games/kitbag/units/QXSoldier.h"

/// The moves of a held weapon. Each takes the soldier, since an enemy's body is mirrored.
namespace Kitbag::Aiming {

/// Turns `barrel` until its +x points at `point`.
Tween TurnTowards(const QXSoldier& soldier, Transform& barrel, Vec3 point);
Tween TurnBack(Transform& barrel);
/// A short move towards `point`, and back.
Tween Thrust(const QXSoldier& soldier, Transform& weapon, Vec3 point);
/// The same, away from `point`.
Tween Recoil(const QXSoldier& soldier, Transform& weapon, Vec3 point);

} // namespace Kitbag::Aiming
