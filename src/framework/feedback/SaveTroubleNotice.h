#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Drune {
using namespace Engine;

/// Tells the player, once a process, that progress cannot be saved just now: the disk is full, the data folder is
/// read-only or another copy of the game holds it. Play goes on, and the store keeps trying. It outlives scenes, and
/// runs on real time, since the notice may come while the game's clock stands still.
class SaveTroubleNotice : public Component {
public:
    /// Hidden until the trouble comes; it should take no presses.
    Ref<CanvasGroup> _notice;
    float _fadeSeconds = 0.3f;
    float _showSeconds = 5.f;

    static Ref<SaveTroubleNotice> Instance();
    bool WasShown() const { return _wasShown; }

private:
    void OnWake() override;
    void OnFrame() override;
    void Show();

    bool _wasShown = false;
    Tween _sequence;
};

} // namespace Drune
