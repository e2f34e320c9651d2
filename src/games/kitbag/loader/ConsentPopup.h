#pragma once

#include "framework/core/consent/PrePermissionPopup.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// The look of the consent module's question. Nothing of it shows or takes presses until it opens.
PrePermissionPopup& AddConsentPopup(SceneObject& parent);

} // namespace Kitbag
