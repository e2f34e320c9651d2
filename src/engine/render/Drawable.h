#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Painter;

enum class DrawStage {
    /// Through the main camera, by sorting order and then from far to near.
    World,
    /// After the world, by sorting order; world positions are pixels.
    Overlay,
    /// By the canvas above it, in the order of the tree.
    InCanvas,
};

/// A component that paints while it runs, as one unit in the frame's order. A class that overrides `OnEnable` or
/// `OnDisable` calls these too.
class Drawable : public Component {
public:
    /// Higher orders are drawn on top.
    int SortingOrder = 0;

    Drawable() = default;
    Drawable(const Drawable& other) : Component(other), SortingOrder(other.SortingOrder) {}
    ~Drawable() override { Delist(); }

    /// Those that run, in no particular order.
    static const std::vector<Drawable*>& All();

    virtual DrawStage Stage() const { return DrawStage::World; }
    /// Begins with `painter.SetTransform`.
    virtual void Paint(Painter& painter) = 0;

    /// Settles ties: the later made is drawn on top.
    std::uint32_t CreationIndex() const { return _creationIndex; }

protected:
    void OnEnable() override;
    void OnDisable() override { Delist(); }

private:
    void Delist();

    static inline std::uint32_t _madeCount = 0;
    std::uint32_t _creationIndex = _madeCount++;
    int _listIndex = -1;
};

} // namespace Engine
