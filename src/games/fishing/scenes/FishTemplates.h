#pragma once

#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

class BaseCollectible;
class Fish;
struct FishKind;
struct LakeItems;

/// A fish of that kind: its model under the turn pivot, whose "FishTurnL2R" and "FishTurnR2L" flip it about, the body
/// animator with "Swim", "Idle" and "GroundIdle", one collider on the fish layer, and the mouth.
Template<Fish> FishTemplate(const FishKind& kind);

/// The three lake items: ammunition (a barrel), food (a chest) and health (a bottle).
std::vector<Template<BaseCollectible>> LakeItemTemplates(const LakeItems& items);

} // namespace _Fishing
