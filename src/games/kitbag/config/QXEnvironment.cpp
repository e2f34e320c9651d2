/*
 * Swaps the `None` backdrop for the current world's on start, so `CurrentWaveConfig` must be set
 * by then.
 */
#include "games/kitbag/config/QXEnvironment.h"

#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {

void QXEnvironment::OnStart() {
    // `None` goes off first, so that a world whose type is `None` still ends up with it shown.
    _environmentMap.At(QXEnvironmentType::None)->SetActive(false);
    _environmentMap.At(QXWorldSelectorUI::CurrentWaveConfig->EnvironmentType)->SetActive(true);
}

} // namespace Kitbag
