#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Brings in the three pages of the how-to-play panel, one after another.
class QXHowToPlayPanel : public Component {
public:
    Ref<SceneObject> _panel1, _panel2, _panel3;

private:
    void OnWake() override;
};

} // namespace Kitbag
