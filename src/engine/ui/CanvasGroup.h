#pragma once

#include "engine/ui/UiPart.h"

namespace Engine {

/// Fades or switches off an object and its descendants as one.
class CanvasGroup : public Cloneable<CanvasGroup>, public UiPart {
public:
    /// A group that has faded out still takes presses.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When off, the controls inside still stop presses but do nothing.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// When off, presses go through everything inside.
    bool BlocksPresses() const { return _blocksPresses; }
    void SetBlocksPresses(bool blocks) { _blocksPresses = blocks; }

    void Affect(UiState& state) const override {
        state.Alpha *= _alpha;
        state.IsInteractable &= _isInteractable;
        state.BlocksPresses &= _blocksPresses;
    }

private:
    float _alpha = 1.f;
    bool _isInteractable = true;
    bool _blocksPresses = true;
};

} // namespace Engine
