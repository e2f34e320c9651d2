#pragma once

#include "engine/scene/Clone.h"

namespace Engine {

class Canvas;

/// What a UI element inherits from the canvases, groups and masks at and above it.
struct UiState {
    static constexpr Rect Unclipped{Vec2(-1e9f), Vec2(1e9f)};

    /// The nearest canvas; null outside the UI.
    const Canvas* Owner = nullptr;
    /// In world space, which on an overlay canvas means pixels.
    Rect Clip = Unclipped;
    float Alpha = 1.f;
    bool IsInteractable = true;
    bool BlocksPresses = true;

    static UiState Of(const SceneObject& object);
    /// The state of a child, given that this is its parent's.
    UiState Entering(const SceneObject& child) const;
};

/// A component that has a say in how a canvas is drawn or pressed.
class UiPart {
public:
    /// Whether a press inside the object's rectangle stops here.
    virtual bool TakesPresses() const { return false; }
    /// Changes what this object and its descendants inherit.
    virtual void Affect(UiState&) const {}

protected:
    ~UiPart() = default;
};

/// Visits the object's enabled UI components.
template <class Visit>
void ForEachUiPart(const SceneObject& object, Visit visit) {
    for (const auto& component : object.Components())
        if (auto* ui = dynamic_cast<UiPart*>(component.get()); ui && component->IsEnabled())
            visit(*ui);
}

/// An invisible rectangle that keeps presses from whatever lies behind it.
class Blocker : public Cloneable<Blocker>, public UiPart {
public:
    bool TakesPresses() const override { return true; }
};

/// Cuts the drawing and the presses of an object and its descendants to its rectangle.
class ClipMask : public Cloneable<ClipMask>, public UiPart {
public:
    void Affect(UiState& state) const override { state.Clip = state.Clip.Intersection(GetRect().WorldRect()); }
};

} // namespace Engine
