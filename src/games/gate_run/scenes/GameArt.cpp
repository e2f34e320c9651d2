/*
 * Forms a gate type's icon path from its NameOf text, so the picture's name must follow that text
 * exactly.
 */
#include "games/gate_run/scenes/GameArt.h"

namespace VJ::GameArt {

Engine::Sprite GateIcon(VJGateType type) {
    return "gate_run/art/gates/icon@" + NameOf(type);
}

} // namespace VJ::GameArt
