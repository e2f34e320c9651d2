/*
 * Paints the tinted texts and images once on waking, then compares the button's state late in each
 * frame and repaints when it differs from the last one seen.
 */
#include "framework/feedback/SmartButtonVisualSync.h"

namespace Drune {

void SmartButtonVisualSync::UpdateVisuals(bool isInteractable) {
    const Color color = isInteractable ? _normalColor : _disabledColor;
    for (const Ref<Label>& text : _textsToTint)
        text->SetColor(isInteractable && _forceWhiteColorOnNormalText ? Colors::White : color);
    for (const Ref<Image>& image : _imagesToTint) {
        image->SetColor(color);
        // The disabled material decides for both states, so an image is either swapped both ways
        // or not at all.
        if (_disabledMaterial)
            image->SetMaterial(isInteractable ? _normalMaterial : _disabledMaterial);
    }
}

void SmartButtonVisualSync::OnLateFrame() {
    if (_button->IsInteractable() != _lastInteractableState)
        FollowButton();
}

void SmartButtonVisualSync::FollowButton() {
    _lastInteractableState = _button->IsInteractable();
    UpdateVisuals(_lastInteractableState);
}

} // namespace Drune
