#pragma once

#include "engine/scene/SceneObject.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

class Hook;
class PlayerViking;
struct ShoreParts;

/// The lake under the shore: the water, its camera over the lower part of the screen, the hook on its rope from the
/// rod, the fish and their spawn places, and the floating items.
Hook& AddLake(SceneObject& root, ShoreParts& shore, PlayerViking& viking, float shoreViewShare);

} // namespace _Fishing
