#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// A screen canvas made in code, with a cover that dims all that lies behind it.
class RuntimeCanvas : public Component {
public:
    Color DefaultCoverColor = Colors::Black.WithAlpha(0.8f);
    float DefaultFadeDuration = 0.25f;

    void CreateCanvas(int sortingOrder);
    /// Fades the cover in or out, then calls back.
    Routine CoverFadeRoutine(bool toggle, Action callback, bool useAnim, bool ignoreTimescale);

    Engine::Canvas& Canvas() const { return *_canvas; }
    Image& CoverBG() const { return *_coverBg; }

private:
    Ref<Engine::Canvas> _canvas;
    Ref<Image> _coverBg;
};

} // namespace Drune
