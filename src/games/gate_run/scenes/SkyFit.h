#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

/// Grows a backdrop that hangs in front of an orthographic camera, evenly, until it covers the whole view: a tall
/// screen shows more of the world above and below than the picture was drawn for.
class SkyFit : public Component {
public:
    /// The picture's own size, in world units.
    Vec2 Size{16.f, 27.2f};

protected:
    void OnLateFrame() override;
};

} // namespace VJ
