/*
 * Holds the rules that pieces share for copying, centring and merging.
 */
#include "games/kitbag/bag/IPlaceable.h"

#include "engine/scene/Template.h"
#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

IPlaceable& IPlaceable::GetEmptyCopy() {
    return Template<IPlaceable>::Of(GetObject()).Instantiate();
}

Vec3 IPlaceable::GetVisualCenter() const {
    if (SizeOffsets().empty())
        return Vec3(0.f);
    // Offsets (1,0) and (0,1) give a farthest of (1,1), so the centre lies half a cell from the
    // pivot along both axes.
    Vec2i farthest = SizeOffsets().front();
    for (const Vec2i offset : SizeOffsets())
        farthest = glm::max(farthest, offset);
    return Vec3(Vec2(farthest) * QXGrid::CellSize * 0.5f, 0.f);
}

bool IPlaceable::CanMergeWith(const IPlaceable& other) const {
    return &other != this && !IsCell() && Name() == other.Name() && Level() == other.Level() && Level() < MaxLevel;
}

} // namespace Kitbag
