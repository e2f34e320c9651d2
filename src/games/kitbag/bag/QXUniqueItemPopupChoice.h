#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Engine {
class Label;
}

namespace Kitbag {

/// One card of the unique-item popup.
class QXUniqueItemPopupChoice : public Component {
public:
    Ref<Label> _itemName;
    /// Shown while the advert runs.
    Ref<SceneObject> _rvThrobber;
    OrderedMap<QXPlaceableName, Ref<SceneObject>> _weaponVisuals;

    void Init(QXPlaceableName weapon);
    void Claim();

private:
    void OnAdvertEnded(bool success);

    QXPlaceableName _weapon = QXPlaceableName::None;
};

} // namespace Kitbag
