#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// A look that fills the rectangle of a UI element. Presses go through it unless it is told to take them.
class Graphic : public Renderer, public UiPart, public PreferredSizeSource {
public:
    float Alpha() const { return GetColor().A; }

    bool TakesPresses() const override { return _takesPresses; }
    void SetTakesPresses(bool takes) { _takesPresses = takes; }

    DrawStage Stage() const final { return DrawStage::InCanvas; }
    void Paint(Painter& painter) final;

protected:
    /// Paints in the space of `GetRect().LocalRect()`. It is not called for an element that is out of sight.
    virtual void PaintRect(Painter& painter, const Brush& brush) = 0;
    /// To be called when the preferred size changes.
    void MarkLayoutDirty() { GetRect().MarkShapeChanged(); }

    // The canvas finds its graphics, so they stay off the frame's list of drawables.
    void OnEnable() override {}
    void OnDisable() override {}

private:
    bool _takesPresses = false;
};

} // namespace Engine
