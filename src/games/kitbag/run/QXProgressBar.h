#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Image;
}

namespace Kitbag {

class QXDynamicTranslator;

/// The wave counter, and the bar that fills as the wave's enemies die.
class QXProgressBar : public Component {
public:
    Ref<Image> _fill;
    Ref<QXDynamicTranslator> _waveTextTranslator;

    /// With `plusOne` it already shows the wave to come.
    void RefreshWaveText(bool plusOne);
    void UpdateProgress();

protected:
    void OnStart() override { RefreshWaveText(false); }

private:
    Tween _fillTween;
};

} // namespace Kitbag
