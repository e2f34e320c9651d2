#pragma once

#include "engine/scene/Clone.h"

namespace Engine {

/// The indices of a `Vec2`.
enum Axis { Horizontal, Vertical };

/// A component that knows how large its object would like to be.
class PreferredSizeSource {
public:
    /// Widths are settled first, so a height may depend on the object's present width.
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~PreferredSizeSource() = default;
};

/// The base of the components that size or place rectangles. They act late in a frame in which something they depend
/// on changed, and know nothing of scale or of inactive objects.
class LayoutController : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void MarkDirty();

private:
    friend class Layout;

    virtual void SizeSelf(Axis) {}
    virtual void ArrangeChildren(Axis) {}

    std::uint64_t _seenRevision = 0;
};

class Layout {
public:
    /// Lays out this object and everything below it now, even while it is hidden.
    static void Rebuild(ObjectRef object);
    /// Brings every changed layout up to date now.
    static void RebuildAll();

    /// What the object's `LayoutElement`, layout group or graphic asks for, else its present size.
    static float PreferredSize(const RectTransform& rect, Axis axis);

private:
    static void RebuildFrom(RectTransform& root);
    static void RebuildBelow(SceneObject& object);
    static void Apply(RectTransform& rect, Axis axis);
};

/// Overrides how a layout group treats this child.
class LayoutElement : public Cloneable<LayoutElement> {
public:
    struct Options {
        /// A negative extent leaves that axis alone.
        Vec2 preferredSize{-1.f};
        /// The child's share of the room that is left along a row or column.
        float flexible = 0.f;
        bool isIgnored = false;
    };

    LayoutElement() = default;
    explicit LayoutElement(Options options) : _options(options) {}

    const Options& Get() const { return _options; }
    void Set(Options options);

private:
    void OnEnable() override { GetRect().MarkShapeChanged(); }
    void OnDisable() override { GetRect().MarkShapeChanged(); }

    Options _options;
};

enum class Fit { Width = 1, Height = 2, Both = 3 };

/// Keeps its object at its preferred size, up to a limit.
class SizeFitter : public Cloneable<SizeFitter, LayoutController> {
public:
    explicit SizeFitter(Fit fit, Vec2 limit = Vec2(1e9f)) : _fit(fit), _limit(limit) {}

    bool Fits(Axis axis) const { return IsEnabled() && (int(_fit) >> axis & 1); }
    float FittedSize(Axis axis) const;

private:
    void SizeSelf(Axis axis) override;

    Fit _fit;
    Vec2 _limit;
};

} // namespace Engine
