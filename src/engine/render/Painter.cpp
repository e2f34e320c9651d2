/*
 * Turns drawing calls into projected quads and mesh entries at the end of a DrawList. SetTransform
 * places what follows, and the constructors start it at the identity. A sprite call then runs
 * Begin, which reads the brush into _effects and _quad and picks the picture, and Frame, which
 * sets the rectangle for the shine and the part to show. After that, patches, tiles or wedges are
 * projected and handed to AddQuad, which drops, clips or pushes them. The steps share these
 * members, so their order matters: projecting before Begin would use the previous call's effects.
 */
#include "engine/render/Painter.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteArt.h"

#include <limits>

namespace Engine {
namespace {

// ShineAt measures in half widths from the middle of the band, so 2 lies well outside it.
constexpr float NoShine = 2.f;
constexpr float ShineHalfWidth = 0.14f;
/// How much the band of light leans, as the share of the height in a point's progress.
constexpr float ShineSlant = 0.2f;
constexpr float MaxTileCount = 10000.f;

std::uint8_t ToByte(float share) {
    return std::uint8_t(Clamp01(share) * 255.f + 0.5f);
}

// Takes part as shares of rect: the part from 0.25 to 0.5 of a rectangle from 10 to 30 runs from
// 15 to 20.
Rect PartOf(const Rect& rect, const Rect& part) {
    return {rect.Min + rect.Size() * part.Min, rect.Min + rect.Size() * part.Max};
}

Corner Mix(const Corner& from, const Corner& to, float t) {
    return {LerpUnclamped(from.Position, to.Position, t), LerpUnclamped(from.Uv, to.Uv, t),
            LerpUnclamped(from.Nearness, to.Nearness, t), LerpUnclamped(from.Shine, to.Shine, t),
            LerpUnclamped(from.Depth, to.Depth, t)};
}

/// What four straight cuts can leave of a quad.
struct Polygon {
    /// The part on the side of `edge` that `sign` points to.
    Polygon Cut(int axis, float edge, float sign) const {
        Polygon rest;
        // One step adds at most two corners, so the loop stops while there is still room for both.
        for (std::size_t i = 0; i < Count && rest.Count + 2 <= Corners.size(); ++i) {
            const Corner &from = Corners[i], &to = Corners[(i + 1) % Count];
            // Depths are positive on the side that is kept. For an edge at 3 with sign 1, a side
            // from 2 to 6 has the depths -1 and 3, so the cut lies at -1 / (-1 - 3) = 0.25 of the
            // way, which is 3.
            const float fromDepth = (from.Position[axis] - edge) * sign, toDepth = (to.Position[axis] - edge) * sign;
            if (fromDepth >= 0.f)
                rest.Corners[rest.Count++] = from;
            // Strictly below 0, so a corner right on the edge is kept once and not doubled by a
            // cut at the same place.
            if (fromDepth * toDepth < 0.f)
                rest.Corners[rest.Count++] = Mix(from, to, fromDepth / (fromDepth - toDepth));
        }
        return rest;
    }

    std::array<Corner, 10> Corners;
    std::size_t Count = 0;
};

/// Where the four lines of a nine-slice lie along one axis, in the rectangle and in the sprite.
struct Slices {
    // For a rectangle from 0 to 100, borders of 10 and 20, a sprite of 50 and a scale of 2, the
    // lines lie at 0, 20, 60 and 100, and at 0, 0.2, 0.6 and 1 in the sprite.
    Slices(float min, float max, float before, float after, float spriteSize, float scale)
        : Places{min, min + before * scale, max - after * scale, max}, Uvs{0.f, before / spriteSize,
                                                                           1.f - after / spriteSize, 1.f} {}

    std::array<float, 4> Places;
    std::array<float, 4> Uvs;
};

/// Where a ray from the middle leaves the unit square, `degrees` clockwise from the top.
Vec2 RimPoint(float degrees) {
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the larger component stretches the direction to the edge of the square: 90
    // degrees gives (1, 0.5), and 45 degrees gives the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

Painter::Painter(DrawList& list, const Mat4& worldToScreen, const Rect& area)
    : _list(list), _worldToScreen(worldToScreen), _area(area) {
    // Needs the projection that the initialisers have set. Until a caller places something, points
    // are then taken as world coordinates.
    SetTransform(Mat4(1.f));
}

Painter::Painter(DrawList& list, const Camera& camera)
    : _list(list), _worldToScreen(camera.WorldToScreenMatrix()), _area(camera.PixelRect()), _depths(camera.Depths()),
      _eyeRotation(camera.Object().Rotation()), _eyePosition(camera.Object().Position() + camera.Offset) {
    SetTransform(Mat4(1.f));
}

void Painter::SetTransform(const Mat4& localToWorld) {
    const auto onScreen = [this](const glm::vec4& world) {
        const glm::vec4 projected = _worldToScreen * world;
        // Keeps w in the third component. The division by it has to wait until Project has added
        // up the point, since w varies across a surface seen at an angle.
        return Vec3(projected.x, projected.y, projected.w);
    };
    _localToWorld = localToWorld;
    // Columns 0 and 1 are directions and column 3 is a place, so any point on the surface is a sum
    // of these three, without another matrix product.
    _axisX = onScreen(localToWorld[0]);
    _axisY = onScreen(localToWorld[1]);
    _origin = onScreen(localToWorld[3]);
    const auto distance = [this](const glm::vec4& world) { return (_worldToScreen * world).z; };
    _distances = {distance(localToWorld[3]), distance(localToWorld[0]), distance(localToWorld[1])};
    // The scale is taken at the origin only. An origin behind the camera gives 0, which Begin
    // takes as nothing to show.
    const float nearness = _origin.z > 0.f ? 1.f / _origin.z : 0.f;
    _pixelsPerUnit = Vec2(glm::length(Vec2(_axisX)), glm::length(Vec2(_axisY))) * nearness;
}

Rect Painter::ToScreen(const Rect& rect) const {
    return BoxAround({Project(rect.Min, {}), Project({rect.Max.x, rect.Min.y}, {}), Project(rect.Max, {}),
                      Project({rect.Min.x, rect.Max.y}, {})});
}

void Painter::ClipTo(const Rect& rect) {
    // Clip is kept in pixels, so it does not move with later transforms, and a further call can
    // only narrow it. For a turned rectangle it is the upright box around it.
    Clip = Clip ? Clip->Intersection(ToScreen(rect)) : ToScreen(rect);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Brush& brush, const Rect& part) {
    if (!sprite || !Begin(sprite, rect.Size() / sprite.Size(), brush))
        return;
    Frame(rect, part);
    // A moving sprite is drawn as tiles of its own size, so that what leaves on one side comes in
    // on the other.
    if (_effects.ScrollSpeed != 0.f || _effects.Offset != Vec2(0.f))
        AddTiles(rect, rect.Size());
    else
        AddPatch(rect, Whole);
}

void Painter::DrawSliced(Sprite sprite, const Rect& rect, float unitsPerSvgUnit, const Brush& brush, const Rect& part) {
    if (!sprite.HasBorder())
        return DrawSprite(sprite, rect, brush, part);
    const SpriteBorder border = sprite.Border();
    const Vec2 borders(border.Left + border.Right, border.Top + border.Bottom);
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(borders, 0.001f);
    // For a rectangle 30 wide with borders of 20 and 20, room.x is 0.75, and the borders shrink
    // until they just fit. The lower limit of 0.001 above keeps an axis without borders from
    // dividing by zero.
    const float scale = std::min({unitsPerSvgUnit, room.x, room.y});
    if (!Begin(sprite, Vec2(scale), brush))
        return;
    Frame(rect, part);
    const Slices x(rect.Min.x, rect.Max.x, border.Left, border.Right, sprite.Size().x, scale);
    // The bottom border comes first, because y grows upwards here.
    const Slices y(rect.Min.y, rect.Max.y, border.Bottom, border.Top, sprite.Size().y, scale);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            AddPatch({{x.Places[column], y.Places[row]}, {x.Places[column + 1], y.Places[row + 1]}},
                     {{x.Uvs[column], y.Uvs[row]}, {x.Uvs[column + 1], y.Uvs[row + 1]}});
}

void Painter::DrawTiled(Sprite sprite, const Rect& rect, Vec2 tileSize, const Brush& brush) {
    if (!sprite || !Begin(sprite, tileSize / sprite.Size(), brush))
        return;
    Frame(rect);
    AddTiles(rect, tileSize);
}

void Painter::DrawRadial(Sprite sprite, const Rect& rect, const Brush& brush, float turns, float startDegrees) {
    if (!sprite || !Begin(sprite, rect.Size() / sprite.Size(), brush))
        return;
    Frame(rect);
    const auto cornerAt = [&](Vec2 uv) { return Project(rect.Min + rect.Size() * uv, uv); };
    // A negative number of turns runs anticlockwise from the start: the loop then begins at the
    // far end and still counts upwards. With 0 turns it does not run at all.
    const float sweep = std::clamp(turns, -1.f, 1.f) * 360.f;
    const float end = startDegrees + std::max(sweep, 0.f);
    for (float from = startDegrees + std::min(sweep, 0.f); from < end;) {
        // Pieces end at the diagonals, so that the corners of the square are not cut off: half a
        // turn from 0 stops at 45, 135 and 180. The 44.99 makes a start that rounding left just
        // short of a diagonal go on to the next one and not add a sliver.
        const float nextDiagonal = 45.f + 90.f * (std::floor((from - 44.99f) / 90.f) + 1.f);
        const float to = std::min(nextDiagonal, end);
        const Corner center = cornerAt(Vec2(0.5f));
        // A triangle as a quad with the middle given twice. Taking `to` before `from` gives the
        // corners the same anticlockwise order as in AddPatch.
        AddQuad({center, cornerAt(RimPoint(to)), cornerAt(RimPoint(from)), center});
        from = to;
    }
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, const Brush& brush) {
    if (!Begin(brush))
        return;
    // The quads keep this address, so the picture must outlive the use of the list. It has one
    // fixed resolution, so the Begin without a sprite is enough.
    _quad.Source = &picture;
    _quad.Shown = {};
    Frame(rect);
    AddPatch(rect, Whole);
}

void Painter::DrawMesh(const Mesh& mesh, const Brush& brush) {
    // Begin has to run first even though the mesh may be skipped, as it fills the tint and effects
    // read below.
    if (!Begin(brush) || mesh.Indices.empty() || (mesh.Box && IsOutOfSight(*mesh.Box)))
        return;
    const Color emission = _effects.Emission;
    // The list holds the mesh by address, so the mesh must stay alive as long as the list is used.
    // QuadIndex is the number of quads pushed so far, which records where the mesh comes in the
    // drawing order.
    _list.Meshes.push_back({.Shape = &mesh,
                            .LocalToWorld = _localToWorld,
                            .Tint = _quad.Tint,
                            .Emission = {ToByte(emission.R), ToByte(emission.G), ToByte(emission.B), 255},
                            .Flash = _quad.Look.Flash,
                            .IsTransparent = _quad.Tint.A < 255,
                            .Distance = _distances.x,
                            .QuadIndex = _list.Quads.size()});
}

/// Whether the corners of the box, placed by the last `SetTransform`, all lie behind the camera or off its area. The
/// corners are the middle plus or minus each half side, all on the screen, which spares most of the multiplications.
bool Painter::IsOutOfSight(const Bounds& box) const {
    const Vec3 half = box.Size() / 2.f;
    const glm::vec4 middle = _worldToScreen * (_localToWorld * glm::vec4(box.Center(), 1.f));
    const std::array<glm::vec4, 3> sides{_worldToScreen * (_localToWorld[0] * half.x),
                                         _worldToScreen * (_localToWorld[1] * half.y),
                                         _worldToScreen * (_localToWorld[2] * half.z)};
    // Starts inside out, so that the first corner in front sets both ends.
    Rect seen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 projected = middle + sides[0] * (corner & 1 ? 1.f : -1.f) +
                                    sides[1] * (corner & 2 ? 1.f : -1.f) + sides[2] * (corner & 4 ? 1.f : -1.f);
        // Dividing by a w of 0 or less would give a meaningless pixel, so such corners are only
        // counted.
        if (projected.w <= 0.f) {
            ++behind;
            continue;
        }
        const Vec2 pixel = Vec2(projected) / projected.w;
        seen = {glm::min(seen.Min, pixel), glm::max(seen.Max, pixel)};
    }
    // A box that reaches behind the camera may cover anything in front of it.
    if (behind > 0)
        return behind == 8;
    return seen.Intersection(_area).IsEmpty();
}

void Painter::DrawQuadAt(Sprite sprite, const std::array<Vec3, 4>& corners, const Brush& brush) {
    if (!sprite)
        return;
    const std::array<Corner, 4> onScreen{ProjectWorld(corners[0], {0.f, 0.f}), ProjectWorld(corners[1], {1.f, 0.f}),
                                         ProjectWorld(corners[2], {1.f, 1.f}), ProjectWorld(corners[3], {0.f, 1.f})};
    // Lengths of the bottom and left edges, already in pixels. Begin raises them to at least 1, so
    // that a collapsed edge still gives a usable scale.
    const Vec2 pixels(glm::distance(onScreen[0].Position, onScreen[1].Position),
                      glm::distance(onScreen[0].Position, onScreen[3].Position));
    // Begin multiplies by the current transform's scale, which has no bearing on corners given in
    // the world, so it is 1 for this call. It is put back before any return, for the draws that
    // follow.
    const Vec2 saved = std::exchange(_pixelsPerUnit, Vec2(1.f));
    const bool isShown = Begin(sprite, glm::max(pixels, 1.f) / sprite.Size(), brush);
    _pixelsPerUnit = saved;
    if (isShown)
        AddQuad(onScreen);
}

// Without perspective the direction is the same for every point. A point at the eye itself has
// none, and normalising it would divide by zero, so it gets the camera's backward direction.
Vec3 Painter::ToEye(Vec3 point) const {
    const Vec3 back = _eyeRotation * -Forward;
    if (_depths.IsOrthographic)
        return back;
    const Vec3 toEye = _eyePosition - point;
    return glm::length(toEye) > 1e-6f ? glm::normalize(toEye) : back;
}

bool Painter::Begin(const Brush& brush) {
    _effects = brush.Look ? brush.Look->GetEffects() : Effects{};
    const Color tint = brush.Tint * _effects.Tint;
    // Opacity scales alpha alone. A product below half of 1/255 rounds to 0, and the draw is then
    // skipped.
    _quad.Tint = {ToByte(tint.R), ToByte(tint.G), ToByte(tint.B), ToByte(tint.A * Opacity)};
    _quad.Look = brush.Look ? QuadEffects{ToByte(_effects.Flash), ToByte(_effects.Glow), ToByte(_effects.Grey),
                                          ToByte(_effects.IsAdditive)}
                            : QuadEffects{};
    return _quad.Tint.A > 0 && _pixelsPerUnit.x > 0.f && _pixelsPerUnit.y > 0.f;
}

bool Painter::Begin(Sprite sprite, Vec2 unitsPerSvgUnit, const Brush& brush) {
    // Pixels for each unit of the drawing. The comparison below is written so that a NaN is turned
    // away as well.
    const Vec2 scale = unitsPerSvgUnit * _pixelsPerUnit;
    if (!Begin(brush) || !(scale.x > 0.f && scale.y > 0.f))
        return false;
    // A drawing stretched far along one axis is a beam or a bar: it gains nothing from more pixels across it.
    const float sharpness = std::min(std::max(scale.x, scale.y), 2.f * std::min(scale.x, scale.y));
    // A scale of (3, 2) asks for 3, but (4, 1) asks for only 2, twice its smaller side.
    _quad.Source = &sprite.Art().PictureFor(sharpness);
    _quad.Shown = sprite;
    return true;
}

void Painter::Frame(const Rect& rect, const Rect& part) {
    // ClipTop takes its share from the top: with 0.25, a rectangle from 0 to 8 shows only up to 6.
    const Rect share = part.Intersection({Vec2(0.f), {1.f, 1.f - _effects.ClipTop}});
    _frame = rect;
    // The shine keeps to the whole rectangle, however little is shown. An uncut one is taken as it
    // is, since Min plus Size may round away from Max and fail the equality test in AddPatch.
    _shown = share == Whole ? rect : PartOf(rect, share);
}

void Painter::AddTiles(const Rect& rect, Vec2 tileSize) {
    // The fraction is taken in double and only then narrowed, so that scrolling stays smooth when
    // the time has grown large.
    const double scrolled = Time::PreciseNow() * _effects.ScrollSpeed + _effects.Offset.x;
    const Vec2 shift(float(glm::fract(scrolled)), glm::fract(_effects.Offset.y));
    const Vec2 start = rect.Min - shift * tileSize;
    // Counts from the shifted start, so the far side stays covered: a width of 10 with tiles of 4
    // and a shift of 0.25 starts at -1 and needs ceil(11 / 4) = 3 tiles.
    const Vec2 counts = glm::ceil((rect.Max - start) / tileSize);
    // Negated so that a NaN or infinite count, as from a tile size of 0, stops here before it is
    // converted to int.
    if (!(counts.x * counts.y <= MaxTileCount))
        return;
    for (int row = 0; row < int(counts.y); ++row)
        for (int column = 0; column < int(counts.x); ++column)
            AddPatch({start + tileSize * Vec2(column, row), start + tileSize * Vec2(column + 1, row + 1)}, Whole);
}

void Painter::AddPatch(const Rect& rect, const Rect& uv) {
    const Rect kept = rect.Intersection(_shown);
    if (kept.IsEmpty())
        return;
    // Cuts the picture in step with the rectangle: if only the lower half shows of a patch with uv
    // from 0.2 to 0.6, the upper end becomes 0.4.
    const Rect keptUv =
        kept == rect ? uv : PartOf(uv, {(kept.Min - rect.Min) / rect.Size(), (kept.Max - rect.Min) / rect.Size()});
    AddQuad({Project(kept.Min, keptUv.Min), Project({kept.Max.x, kept.Min.y}, {keptUv.Max.x, keptUv.Min.y}),
             Project(kept.Max, keptUv.Max), Project({kept.Min.x, kept.Max.y}, {keptUv.Min.x, keptUv.Max.y})});
}

void Painter::AddQuad(const std::array<Corner, 4>& corners) {
    // A Nearness of 0 marks a corner behind the camera, whose position means nothing. One such
    // corner drops the whole quad.
    const bool isInFront = std::ranges::all_of(corners, [](const Corner& corner) { return corner.Nearness > 0.f; });
    const Rect box = BoxAround(corners);
    if (!isInFront || box.Intersection(_area).IsEmpty())
        return;
    // A quad that lies wholly inside the clip needs no cutting and is pushed as it is.
    if (Clip && box.Intersection(*Clip) != box)
        AddClipped(corners);
    else
        Push(corners);
}

void Painter::AddClipped(const std::array<Corner, 4>& corners) {
    Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, 4};
    // Sign 1 keeps what lies above the lower edge, and -1 what lies below the upper one. Each cut
    // works on what the one before has left.
    for (int axis : {0, 1})
        polygon = polygon.Cut(axis, Clip->Min[axis], 1.f).Cut(axis, Clip->Max[axis], -1.f);
    const auto& fan = polygon.Corners;
    // Splits the polygon into quads that share corner 0. Five corners give 0 1 2 3 and 0 3 4 4,
    // the last a triangle with a doubled corner; fewer than three give nothing.
    for (std::size_t i = 1; i + 1 < polygon.Count; i += 2)
        Push({fan[0], fan[i], fan[i + 1], fan[std::min(i + 2, polygon.Count - 1)]});
}

void Painter::Push(const std::array<Corner, 4>& corners) {
    _list.Quads.push_back({corners, _quad.Source, _quad.Shown, _quad.Tint, _quad.Look});
}

Corner Painter::ProjectWorld(Vec3 point, Vec2 uv) const {
    const glm::vec4 projected = _worldToScreen * glm::vec4(point, 1.f);
    const float nearness = projected.w > 0.f ? 1.f / projected.w : 0.f;
    return {Vec2(projected) * nearness, uv, nearness, NoShine, _depths.At(projected.z)};
}

Corner Painter::Project(Vec2 point, Vec2 uv) const {
    // The third component is w, as SetTransform stored it, so its inverse is the nearness that the
    // pixels are scaled by.
    const Vec3 projected = _origin + _axisX * point.x + _axisY * point.y;
    const float nearness = projected.z > 0.f ? 1.f / projected.z : 0.f;
    const float distance = _distances.x + _distances.y * point.x + _distances.z * point.y;
    return {Vec2(projected) * nearness, uv, nearness, _effects.Shine > 0.f ? ShineAt(point) : NoShine,
            _depths.At(distance)};
}

float Painter::ShineAt(Vec2 point) const {
    const Vec2 share = (point - _frame.Min) / _frame.Size();
    // Runs from 0 at the top left to 1 at the bottom right, mostly along x.
    const float progress = LerpUnclamped(share.x, 1.f - share.y, ShineSlant);
    // The middle of the band travels from -0.14 to 1.14, so it starts and ends just off the
    // rectangle. At a Shine of 0.5 it lies at 0.5, and a progress of 0.57 gives 0.5, half of the
    // way to the band's edge.
    return (progress - LerpUnclamped(-ShineHalfWidth, 1.f + ShineHalfWidth, _effects.Shine)) / ShineHalfWidth;
}

} // namespace Engine
