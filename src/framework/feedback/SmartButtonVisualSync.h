#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Drune {
using namespace Engine;

/// Greys a button's texts and images while the button itself is switched off.
class SmartButtonVisualSync : public Cloneable<SmartButtonVisualSync> {
public:
    Ref<Button> _button;
    std::vector<Ref<Label>> _textsToTint;
    std::vector<Ref<Image>> _imagesToTint;
    Color _normalColor = Colors::White;
    Color _disabledColor = Colors::Grey;
    SharedMaterial _normalMaterial;
    /// Without it the materials are left alone.
    SharedMaterial _disabledMaterial;
    bool _forceWhiteColorOnNormalText = false;

    void UpdateVisuals(bool isInteractable);
    void Rewire(const CloneMap& map) override { map(_button, _textsToTint, _imagesToTint); }

private:
    void OnWake() override { FollowButton(); }
    void OnLateFrame() override;
    void FollowButton();

    bool _lastInteractableState = false;
};

} // namespace Drune
