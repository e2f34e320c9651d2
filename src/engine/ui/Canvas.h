#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiPart.h"

#include <optional>

namespace Engine {

enum class CanvasSpace { Overlay, World };

/// The root of a tree of UI elements, which are drawn parents first. An overlay canvas covers the screen, over
/// everything in the world, and world positions on it are pixels. A world canvas is sorted among the sprites.
/// A canvas inside another only gives its subtree a sorting order of its own, and frees it of the masks above.
class Canvas : public Cloneable<Canvas, Drawable>, public UiPart {
public:
    static constexpr Vec2 DefaultReferenceSize{1080.f, 1920.f};

    /// An overlay is scaled so that all of this fits, and grows in the other direction to cover the screen.
    Vec2 ReferenceSize = DefaultReferenceSize;
    /// Scales by the reference height alone.
    bool MatchesHeight = false;

    explicit Canvas(int sortingOrder = 0, CanvasSpace space = CanvasSpace::Overlay) : _space(space) {
        SortingOrder = sortingOrder;
    }

    /// A new child with an overlay canvas, which has its size at once.
    static Canvas& AddOverlay(SceneObject& parent, std::string name, int sortingOrder = 0);
    /// A new child with a world canvas; by default its units look as large in the battle as an overlay's.
    static Canvas& AddWorld(SceneObject& parent, std::string name, Vec2 size, int sortingOrder = 0,
                            float worldUnitsPerUnit = 0.025f);

    /// The canvas that the object is on, shown or not, or null.
    static Canvas* Of(const SceneObject& object) { return object.GetInParents<Canvas>(); }
    /// The running canvases, back to front.
    static const std::vector<Canvas*>& Sorted();
    static void FitAllToScreen();

    /// The outermost canvas around this one, or this one.
    const Canvas& Root() const;
    bool IsOverlay() const { return Root()._space == CanvasSpace::Overlay; }
    /// Sizes an outermost overlay for the screen; every frame does so too.
    void FitToScreen();

    /// The point of this canvas under a pixel, measured from its pivot.
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return ScreenToLocal(Object(), screenPoint).value_or(Vec2(0.f)); }
    /// The same in the space of any element on this canvas; nothing when the element has no area on screen.
    std::optional<Vec2> ScreenToLocal(const Transform& element, Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec3 worldPoint) const;

    DrawStage Stage() const override { return IsOverlay() ? DrawStage::Overlay : DrawStage::World; }
    void Paint(Painter& painter) override;
    void Affect(UiState& state) const override;

protected:
    int ExecutionOrder() const override { return -10000; }
    void OnEnable() override;
    void OnDisable() override;

private:
    CanvasSpace _space;
};

} // namespace Engine
