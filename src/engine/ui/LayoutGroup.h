#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

struct Insets {
    float Left = 0.f;
    float Top = 0.f;
    float Right = 0.f;
    float Bottom = 0.f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    constexpr float Along(Axis axis) const { return axis == Horizontal ? Left + Right : Top + Bottom; }
    bool operator==(const Insets&) const = default;
};

/// Places the active children of its object, from the top left on, and anchors them there.
class LayoutGroup : public LayoutController, public PreferredSizeSource {
public:
    const Insets& Padding() const { return _padding; }
    LayoutGroup& SetPadding(Insets padding) { return Change(_padding, padding), *this; }
    /// Where the children gather when there is room to spare: one of `Anchor`.
    Vec2 Alignment() const { return _alignment; }
    LayoutGroup& SetAlignment(Vec2 alignment) { return Change(_alignment, alignment), *this; }

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value)
            MarkDirty();
    }

    std::vector<RectTransform*> Members() const;
    float Room(Axis axis) const { return GetRect().Size()[axis] - _padding.Along(axis); }
    /// How far from the left or top edge something of that size starts.
    float AlignedStart(Axis axis, float size) const;
    static void PlaceMember(RectTransform& member, Axis axis, float start, float size);

private:
    Insets _padding;
    Vec2 _alignment = Anchor::Center;
};

/// A row or a column. A child keeps its size unless it has a `SizeFitter` or a `LayoutElement`.
class LinearLayout : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    LinearLayout& SetSpacing(float spacing) { return Change(_spacing, spacing), *this; }
    /// Makes the children of a column as wide as it is, and those of a row as high.
    LinearLayout& SetStretchesChildren(bool stretches) { return Change(_stretchesChildren, stretches), *this; }

    float PreferredSize(Axis axis) const override;

protected:
    explicit LinearLayout(Axis direction) : _direction(direction) {}

private:
    void ArrangeChildren(Axis axis) override;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
    float MemberSize(const RectTransform& member, Axis axis) const;

    Axis _direction;
    float _spacing = 0.f;
    bool _stretchesChildren = false;
};

class HorizontalLayout : public Cloneable<HorizontalLayout, LinearLayout> {
public:
    HorizontalLayout() : Cloneable(Horizontal) {}
};

class VerticalLayout : public Cloneable<VerticalLayout, LinearLayout> {
public:
    VerticalLayout() : Cloneable(Vertical) {}
};

/// Rows of cells of one size. The alignment moves the block as a whole: a short last row starts at its left.
class GridLayout : public Cloneable<GridLayout, LayoutGroup> {
public:
    Vec2 CellSize() const { return _cellSize; }
    GridLayout& SetCellSize(Vec2 size) { return Change(_cellSize, size), *this; }
    Vec2 Spacing() const { return _spacing; }
    GridLayout& SetSpacing(Vec2 spacing) { return Change(_spacing, spacing), *this; }
    /// 0 means as many as fit.
    int Columns() const { return _columns; }
    GridLayout& SetColumns(int columns) { return Change(_columns, columns), *this; }

    float PreferredSize(Axis axis) const override;

private:
    void ArrangeChildren(Axis axis) override;
    int ColumnCount() const;
    float BlockSize(Axis axis, int memberCount) const;

    Vec2 _cellSize{100.f};
    Vec2 _spacing{0.f};
    int _columns = 0;
};

} // namespace Engine
