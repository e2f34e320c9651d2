/*
 * Decides what to do with the pieces and does it by dragging them. Each step reads the pieces and
 * the grid afresh from the game, because a drag can merge pieces or push others out of the bag.
 * Tiles go down first, then weapons merge, and only when neither is possible are the pieces
 * described to a BagPlan, whose moves are turned back into real pieces and cells by index.
 */
#include "playtest/autoplay/Packer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "games/kitbag/bag/Probe.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXPlaceableSpawnPoint.h"
#include "games/kitbag/bag/TutorialGates.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/run/QXGameManager.h"
#include "playtest/Sight.h"
#include "playtest/autoplay/BagPlan.h"

namespace Playtest {

namespace {

using Pieces = std::vector<Ref<IPlaceable>>;
using Cells = BagPlan::Cells;

constexpr int MostSteps = 40;
/// A shield deals next to no damage, but buys time for those who do.
constexpr float LeastDamageForHealth = 0.08f;
/// A soldier who shoots from afar fights longer before he is hit, and over the heads of others.
constexpr float WorthOfRange = 0.08f;
/// For a new cell, against lying one cell nearer to the middle of the grid.
constexpr float WorthOfBagEdge = 4.f;
constexpr float WorthOfHeroEdge = 6.f;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

const QXGrid& Grid() {
    return QXGridManager::BattleGrid();
}

Pieces OnBoard() {
    Pieces pieces;
    for (const Ref<QXPlaceableSpawnPoint>& slot : Game().BottomBoard->OccupiedSlots())
        pieces.push_back(slot->Placeable);
    return pieces;
}

/// Those of the board come first.
Pieces AllPieces() {
    Pieces pieces = OnBoard();
    std::ranges::copy(PlaceablesOn(Grid().Cells), std::back_inserter(pieces));
    return pieces;
}

/// On a crowded board pieces overlap, so this looks for a part of the piece that lies on top.
std::optional<Vec2> GripOn(IPlaceable& piece) {
    // The ray goes through the middle of each collider. If it hits another object first, the piece
    // is buried at that point and the next collider is tried.
    for (const Ref<Collider>& collider : piece.Colliders()) {
        const Vec2 point = Sight::Project(piece.GetObject().TransformPoint(collider->Center));
        const Ray ray = Camera::Main()->ScreenToRay(point);
        const std::optional<RayHit> hit = Physics::Raycast(ray, ProbeLength, Game().InputManager->_placeableLayer);
        if (hit && &hit->Object() == &piece.GetObject() && Sight::Screen().Contains(point))
            return point;
    }
    return std::nullopt;
}

// The cell's bit in Cells. Rearrange also uses it as the cell's place in the grid's own list, so
// both must number the cells alike. With a GridSizeY of 7, the cell at 2, 3 gets 2 * 7 + 3 = 17.
int IndexOf(const QXCell& cell) {
    return cell.Data().CoordX * Grid().Data.GridSizeY + cell.Data().CoordY;
}

Cells BitsOf(const CellList& cells) {
    Cells bits = 0;
    for (const Ref<QXCell>& cell : cells)
        bits |= Cells(1) << IndexOf(*cell);
    return bits;
}

BagPlan::Spot SpotOf(const IPlaceable& piece, QXCell& pivot) {
    const CellList covered = Grid().Footprint(piece, pivot);
    BagPlan::Spot spot{IndexOf(pivot), BitsOf(covered)};
    // For a piece of several cells this takes in some of its own cells too. That adds no strength,
    // since StrengthAt looks there only for pieces of the other kind, and those lie on cells of
    // their own.
    for (const Ref<QXCell>& cell : covered)
        spot.Beside |= BitsOf(Grid().GetNeighbors(*cell));
    return spot;
}

void JudgeHero(const IPlaceable& hero, BagPlan::Piece& piece) {
    const QXWeaponConfig& config = *Game().WeaponConfig;
    const int mergedLevel = std::min(hero.Level() + 1, IPlaceable::MaxLevel);
    piece.Health = config.GetSoldierBaseHealth(hero.Name(), hero.Level(), QXTeam::Player);
    piece.MergedHealth = config.GetSoldierBaseHealth(hero.Name(), mergedLevel, QXTeam::Player);
}

void JudgeWeapon(const IPlaceable& weapon, BagPlan::Piece& piece) {
    const QXWeaponConfig& config = *Game().WeaponConfig;
    // Damage per second, raised for range. Damage 10, reload time 2 and range 5 make 5 * 1.4 = 7.
    // With a bonus health of 100 the floor is 8, and the weapon counts as 8.
    const float damage = config.GetDamage(weapon.Name(), weapon.Level(), QXTeam::Player) /
                         config.GetReloadTime(weapon.Name(), weapon.Level(), QXTeam::Player);
    const float reach = 1.f + config.GetRange(weapon.Name(), weapon.Level()) * WorthOfRange;
    piece.Health = piece.MergedHealth = config.GetSoldierBonusHealth(weapon.Name(), weapon.Level(), QXTeam::Player);
    piece.Damage = std::max(piece.Health * LeastDamageForHealth, damage * reach);
}

BagPlan::Piece Imagine(const IPlaceable& placeable) {
    BagPlan::Piece piece{.IsHero = placeable.IsHero()};
    // One number for each pair of name and level. If MaxLevel were 4, name 3 at level 2 would give
    // 14, and name 4 would start at 16. A piece at MaxLevel keeps -1, so the plan never merges it.
    if (placeable.Level() < IPlaceable::MaxLevel)
        piece.MergeKind = int(placeable.Name()) * IPlaceable::MaxLevel + placeable.Level();
    piece.IsHero ? JudgeHero(placeable, piece) : JudgeWeapon(placeable, piece);
    for (const Ref<QXCell>& pivot : Grid().Cells)
        if (Grid().Fits(placeable, *pivot))
            piece.Spots.push_back(SpotOf(placeable, *pivot));
    if (const Ref<QXCell> pivot = placeable.PlacedPivotCell())
        piece.Place = SpotOf(placeable, *pivot);
    return piece;
}

/// A compact bag takes large pieces, and a cell beside a hero is the most useful one.
float WorthOfLyingBeside(const QXCell& cell) {
    return cell.Type() == QXCellType::Hero ? WorthOfHeroEdge : cell.Type() == QXCellType::None ? 0.f : WorthOfBagEdge;
}

float WorthOfTileAt(const IPlaceable& tile, QXCell& pivot) {
    // On a grid of 5 by 7 the middle is 2, 3. A cell 2 away from it, with one hero cell and one
    // other bag cell beside it, is worth 6 + 4 - 2 = 8.
    const Vec2 middle = Vec2(Grid().Data.GridSizeX - 1, Grid().Data.GridSizeY - 1) / 2.f;
    float worth = 0.f;
    for (const Ref<QXCell>& cell : Grid().Footprint(tile, pivot)) {
        worth -= glm::distance(Vec2(cell->Data().Coords()), middle);
        for (const Ref<QXCell>& neighbor : Grid().GetNeighbors(*cell))
            worth += WorthOfLyingBeside(*neighbor);
    }
    return worth;
}

Ref<QXCell> BestPivotForTile(const IPlaceable& tile) {
    CellList pivots = Grid().Cells;
    std::erase_if(pivots, [&tile](const Ref<QXCell>& pivot) { return !Grid().Fits(tile, *pivot); });
    const auto worthOf = [&tile](const Ref<QXCell>& pivot) { return WorthOfTileAt(tile, *pivot); };
    return pivots.empty() ? nullptr : std::ranges::max(pivots, {}, worthOf);
}

} // namespace

void Packer::Pack() {
    if (Grid().Cells.size() > std::numeric_limits<Cells>::digits)
        Fail("autoplay cannot plan for a grid of {} cells", Grid().Cells.size());
    // The limit is checked after a move was made, so the 41st move in a row is the one that fails.
    for (int steps = 0; MakeMove(); ++steps)
        if (steps == MostSteps)
            Fail("autoplay is stuck: its drags do not have the effect that it expects");
}

bool Packer::MakeTaughtMove() {
    CellList pivots = Grid().Cells;
    std::erase_if(pivots, [](const Ref<QXCell>& pivot) { return !TutorialGates::AllowsDropOn(*pivot); });
    // Only when the gates leave exactly one cell open is it clear where the tutorial wants the
    // piece.
    if (pivots.size() != 1 || QXInputManager::Disabled)
        return false;
    return std::ranges::any_of(AllPieces(), [&](const Ref<IPlaceable>& piece) {
        return TutorialGates::AllowsPickUp(*piece) && Drag(*piece, pivots.front()->Object());
    });
}

bool Packer::LayTile() {
    return std::ranges::any_of(OnBoard(), [this](const Ref<IPlaceable>& piece) {
        const Ref<QXCell> pivot = piece->IsCell() ? BestPivotForTile(*piece) : nullptr;
        return pivot && Drag(*piece, pivot->Object());
    });
}

/// Heroes are left to the plan: two of them send twice the soldiers.
bool Packer::MergeWeapons() {
    const Pieces pieces = AllPieces();
    // Board pieces come first in the list and twins are sought from its end, so a board piece is
    // dragged onto its twin in the bag where there is one, and the bag keeps its layout. One merge
    // ends the search, because the list is then out of date.
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece)
        for (auto twin = pieces.end() - 1; twin > piece; --twin)
            if (!(*piece)->IsHero() && (*piece)->CanMergeWith(**twin) && GripOn(**twin) &&
                Drag(**piece, (*twin)->GetObject()))
                return true;
    return false;
}

bool Packer::Rearrange() {
    Pieces pieces = AllPieces();
    // A board piece that cannot be gripped is left out, as no drag could move it. A piece without
    // a spawn point stays in even when it has no grip, so that the plan knows its cells are taken.
    // This must happen before the plan is made, since its moves name pieces by their index here.
    std::erase_if(pieces,
                  [](const auto& piece) { return piece->IsCell() || (piece->SpawnPoint() && !GripOn(*piece)); });
    std::vector<BagPlan::Piece> imagined;
    for (const Ref<IPlaceable>& piece : pieces)
        imagined.push_back(Imagine(*piece));
    int made = 0;
    // The moves are made in the plan's order, as the later ones fill the room that the first one
    // leaves.
    for (const BagPlan::Move& move : BagPlan(std::move(imagined)).BestMoves())
        if (const Ref<IPlaceable> piece = pieces[move.PieceIndex])
            made += Drag(*piece, Grid().Cells[std::size_t(move.Pivot)]->Object());
    return made > 0;
}

bool Packer::Drag(IPlaceable& piece, SceneObject& destination) {
    const std::optional<Vec2> grip = GripOn(piece);
    if (grip)
        _hands.Drag({*grip, piece.GetObject()}, Target::Of(destination));
    return grip.has_value();
}

} // namespace Playtest
