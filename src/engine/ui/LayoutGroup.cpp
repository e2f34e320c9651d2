/*
 * Lays out rows, columns and grids one axis at a time: Members picks the children that take part,
 * AlignedStart finds where their block begins, and PlaceMember writes size and position. Starts
 * are distances from the left or top edge until PlaceMember turns them into anchored positions.
 * PreferredSize and the arranging share the same size helpers, so the two agree.
 */
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

LayoutElement::Options OptionsOf(const SceneObject& object) {
    const auto* element = object.Get<LayoutElement>();
    return element ? element->Get() : LayoutElement::Options();
}

float Gaps(int count, float spacing) {
    return float(std::max(count - 1, 0)) * spacing;
}

} // namespace

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (SceneObject* child : Object().Children())
        if (child->IsActiveSelf() && child->AsRect() && !OptionsOf(*child).isIgnored)
            members.push_back(child->AsRect());
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float size) const {
    // Spare room turns negative when the content is too large, and centred content then overhangs
    // both ends alike. Alignment y counts from the bottom: with 40 to spare, y = 1 starts at Top
    // and y = 0 at Top + 40.
    const float spare = Room(axis) - size;
    return axis == Horizontal ? _padding.Left + spare * _alignment.x : _padding.Top + spare * (1.f - _alignment.y);
}

void LayoutGroup::PlaceMember(RectTransform& member, Axis axis, float start, float size) {
    if (member.AnchorMin() != Anchor::TopLeft || member.AnchorMax() != Anchor::TopLeft) {
        // The size is read first because the size delta depends on the anchors and equals the size
        // only once they coincide.
        const Vec2 kept = member.Size();
        member.SetAnchors(Anchor::TopLeft, Anchor::TopLeft).SetSizeDelta(kept);
    }
    Vec2 extent = member.Size(), position = member.AnchoredPosition();
    extent[axis] = size;
    // Anchored y points up from the top edge, hence the signs: start 20, size 40 and pivot y 0.5
    // give -40.
    position[axis] = axis == Horizontal ? start + size * member.Pivot().x : -start - size * (1.f - member.Pivot().y);
    member.SetSizeDelta(extent).SetAnchoredPosition(position);
}

float LinearLayout::MemberSize(const RectTransform& member, Axis axis) const {
    if (const auto* fitter = member.Get<SizeFitter>(); fitter && fitter->Fits(axis))
        return fitter->FittedSize(axis);
    const LayoutElement::Options options = OptionsOf(member);
    if (options.preferredSize[axis] >= 0.f)
        return options.preferredSize[axis];
    // A flexible member without a preferred size counts as 0, since its present size already holds
    // the share of the last pass.
    return axis == _direction && options.flexible > 0.f ? 0.f : member.Size()[axis];
}

float LinearLayout::PreferredSize(Axis axis) const {
    const std::vector<RectTransform*> members = Members();
    float size = axis == _direction ? Gaps(int(members.size()), _spacing) : 0.f;
    for (const RectTransform* member : members)
        size = axis == _direction ? size + MemberSize(*member, axis) : std::max(size, MemberSize(*member, axis));
    return size + Padding().Along(axis);
}

void LinearLayout::ArrangeChildren(Axis axis) {
    axis == _direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
    const std::vector<RectTransform*> members = Members();
    float shares = 0.f;
    for (const RectTransform* member : members)
        shares += OptionsOf(*member).flexible;
    const float needed = PreferredSize(_direction) - Padding().Along(_direction);
    // With room for 300 and a spacing of 10, a fixed 50 and a flexible 1 need 60, so the share is
    // 240 and alignment has nothing left to distribute.
    const float share = shares > 0.f ? std::max(Room(_direction) - needed, 0.f) / shares : 0.f;
    float start = AlignedStart(_direction, needed + share * shares);
    for (RectTransform* member : members) {
        const float size = MemberSize(*member, _direction) + share * OptionsOf(*member).flexible;
        PlaceMember(*member, _direction, start, size);
        start += size + _spacing;
    }
}

void LinearLayout::ArrangeAcross(Axis axis) {
    for (RectTransform* member : Members()) {
        const float size = _stretchesChildren ? Room(axis) : MemberSize(*member, axis);
        PlaceMember(*member, axis, AlignedStart(axis, size), size);
    }
}

int GridLayout::ColumnCount() const {
    if (_columns > 0)
        return _columns;
    // n cells have n - 1 gaps, so one extra gap evens out the division: (320 + 10) / 110 gives 3.
    // The small addend absorbs rounding, and the minimum of 1 keeps the count usable as a divisor.
    return std::max(1, FloorToInt((Room(Horizontal) + _spacing.x + 0.001f) / (_cellSize.x + _spacing.x)));
}

float GridLayout::BlockSize(Axis axis, int memberCount) const {
    const int columns = ColumnCount();
    // Seven members in three columns make 3 rows. With automatic columns the rows depend on the
    // present width, so width has to settle before height.
    const int cells = axis == Horizontal ? std::min(columns, memberCount) : CeilToInt(double(memberCount) / columns);
    return float(cells) * _cellSize[axis] + Gaps(cells, _spacing[axis]);
}

float GridLayout::PreferredSize(Axis axis) const {
    return BlockSize(axis, int(Members().size())) + Padding().Along(axis);
}

void GridLayout::ArrangeChildren(Axis axis) {
    const std::vector<RectTransform*> members = Members();
    const int columns = ColumnCount();
    const float start = AlignedStart(axis, BlockSize(axis, int(members.size())));
    for (int index = 0; RectTransform * member : members) {
        const int cell = axis == Horizontal ? index % columns : index / columns;
        PlaceMember(*member, axis, start + float(cell) * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
        ++index;
    }
}

} // namespace Engine
