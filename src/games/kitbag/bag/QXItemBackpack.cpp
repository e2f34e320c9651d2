/*
 * Runs a weapon that lies in the bag. During a battle OnFrame fills a timer, and each time it is
 * full a flying copy sets out for the heroes that the weapon touches; on landing it has the
 * connector send a soldier of that hero with this weapon. BeginWave decides once a wave whether
 * the weapon takes part, and ResetUV clears that state when the battle ends. After a drop
 * OnInputFinished tests the touch again and picks the green or the red outline. The touch tests
 * all rest on HeroCellsAround.
 */
#include "games/kitbag/bag/QXItemBackpack.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXHeroBackpack.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/connectors/QXBagCastleConnectorBase.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

namespace {

constexpr std::string_view ClipUvUp = "_ClipUvUp";
constexpr std::string_view InfoFormat =
    "{0} <color=green>Lv. {1}</color>     <sprite=0> {2:F0}     <sprite=2> {3:F1}s    <sprite=1> {4:F0}";
constexpr float OutlineSeconds = 0.2f;

constexpr float CopyLift = 0.5f;
constexpr float CopyScale = 3.f;
constexpr float CopyPunch = 1.5f;
constexpr float CopyPunchSeconds = 0.2f;
constexpr float FlightSeconds = 1.f;
constexpr float ShrinkSeconds = 0.4f;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

} // namespace

/// A resumed run shows the outlines before the weapon has started.
void QXItemBackpack::OnWake() {
    QXBackpackObjectBase::OnWake();
    // The scale has to be read before the first outline tween, which starts at 0 and grows back to
    // this value.
    if (_greenOutline)
        _green.InitialScale = _greenOutline->LocalScale();
    if (_redOutline)
        _red.InitialScale = _redOutline->LocalScale();
}

void QXItemBackpack::OnStart() {
    // A bonus of 0.2 gives a factor of 0.8. It is read once, so a talent gained later does not
    // change a weapon that has already started.
    _fillTimeTalentBonus = 1.f - Game().TalentConfig->GetTalentBonus(QXTalentType::SpawnRateIncrease);
    _fillMaterial = _fill->EnsureMaterial();
    QXGameManager::OnBattleEnd.Subscribe(this, &QXItemBackpack::ResetUV);
    QXInputManager::OnInputFinished.Subscribe(this, &QXItemBackpack::OnInputFinished);
}

void QXItemBackpack::OnFrame() {
    if (!Game().IsBattleStarted() || !PlacedPivotCell())
        return;
    if (!_firstStart)
        BeginWave();
    if (!_disable)
        Fill();
}

// Runs on the first battle frame that finds the weapon placed, and not again until ResetUV clears
// _firstStart. A weapon that touches no hero now stays idle until then and keeps its red outline.
void QXItemBackpack::BeginWave() {
    _firstStart = true;
    _fillMaterial->SetFloat(ClipUvUp, 1.f);
    _disable = !IsTouchingHero();
    if (!_disable)
        SetGreenOutlineActive(false);
}

void QXItemBackpack::Fill() {
    const float fillTime = EffectiveFillTime();
    _fillTimer += Time::Delta();
    // The clip falls from 1 to 0 as the timer rises: 1 second into a fill of 4 gives 0.75. A fill
    // time of 0 must not reach the division.
    _fillMaterial->SetFloat(ClipUvUp, fillTime > 0.f ? 1.f - _fillTimer / fillTime : 0.f);
    if (_fillTimer >= fillTime) {
        TrySpawnSoldier();
        // Time beyond the fill is dropped, not carried over, so a long frame sends once at most.
        _fillTimer = 0.f;
    }
}

float QXItemBackpack::EffectiveFillTime() const {
    // The two reductions multiply: 4 seconds with a talent factor of 0.8 and a rarity value of
    // 0.25 make 4 * 0.8 * 0.75 = 2.4 seconds.
    return _fillTime * _fillTimeTalentBonus * (1.f - QXSoldierSpawnRateRarityStat::SpawnRateMultiplierValue());
}

void QXItemBackpack::ResetUV() {
    _fillMaterial->SetFloat(ClipUvUp, 0.f);
    _firstStart = false;
    _fillTimer = 0.f;
    QXInputManager::ItemsTouchingHeroes = 0;
    OnInputFinished();
}

bool QXItemBackpack::IsTouchingHero() const {
    CellList neighbors;
    return IsTouchingHero(neighbors);
}

bool QXItemBackpack::IsTouchingHero(CellList& neighbors, const CellList& newHeroCells) const {
    // A weapon that is not on the grid has no pivot and so touches nothing.
    neighbors = PlacedPivotCell() ? HeroCellsAround(*PlacedPivotCell(), newHeroCells) : CellList();
    // A hero in the player's hand does not count, even where cells still refer to it.
    if (const Ref<IPlaceable> dragged = Game().InputManager->CurrentPlaceable(); dragged && dragged->IsHero())
        std::erase_if(neighbors, [&dragged](const Ref<QXCell>& cell) { return cell->PlaceableOnCell == dragged; });
    return !neighbors.empty();
}

// Works for a weapon that is not placed yet, since the pivot is handed in. Unlike IsTouchingHero,
// it does not leave out a hero that is being dragged.
bool QXItemBackpack::IsTouchingHeroDry(CellList& neighbors, QXCell& placedPivotCell) const {
    neighbors = HeroCellsAround(placedPivotCell, {});
    return !neighbors.empty();
}

CellList QXItemBackpack::HeroCellsAround(QXCell& pivot, const CellList& newHeroCells) const {
    const QXGrid& grid = QXGridManager::BattleGrid();
    CellList heroCells;
    const auto consider = [&](const Ref<QXCell>& cell) {
        const bool isHero = cell->Type() == QXCellType::Hero || std::ranges::count(newHeroCells, cell);
        // Covered cells can share a neighbour, so a cell that is already listed is passed over.
        if (isHero && !std::ranges::count(heroCells, cell))
            heroCells.push_back(cell);
    };
    consider(pivot);
    for (const Ref<QXCell>& covered : grid.Footprint(*this, pivot))
        std::ranges::for_each(grid.GetNeighbors(*covered), consider);
    return heroCells;
}

void QXItemBackpack::TrySpawnSoldier() {
    // The heroes are looked up again at each fill, and a piece that is not a QXHeroBackpack is
    // skipped.
    if (CellList heroCells; IsTouchingHero(heroCells))
        for (const Ref<IPlaceable>& placeable : PlaceablesOn(heroCells))
            if (auto* hero = placeable.As<QXHeroBackpack>())
                SendTo(*hero);
}

SceneObject& QXItemBackpack::CreateFlyingCopy() const {
    const SceneObject& visual = GetActiveVisual();
    SceneObject& copy = Clone(visual);
    copy.SetName("FlyingWeapon");
    copy.SetPosition(visual.Position() - Forward * CopyLift);
    copy.SetRotation(visual.Rotation());
    copy.SetLocalScale(copy.LocalScale() * CopyScale);
    // The label's parent is hidden, so that whatever else hangs beneath it disappears from the
    // copy as well.
    if (const Label* label = copy.GetInChildren<Label>())
        label->Object().Parent()->SetActive(false);
    return copy;
}

void QXItemBackpack::SendTo(QXHeroBackpack& hero) {
    const Ref<SceneObject> copy = CreateFlyingCopy();
    // Only x and y come from the hero; z stays that of the copy, so it flies at a constant depth.
    const Vec3 goal(Vec2(hero.Object().Position() + hero.GetVisualCenter()), copy->Position().z);
    // The punch takes 0.2 seconds and the flight runs from 0.2 to 1.2. The shrinking is inserted
    // at 0.2 + 1 - 0.4 = 0.8, so it ends just as the copy lands.
    Sequence(copy)
        .Append(PunchScale(copy, CopyPunch, CopyPunchSeconds, 1, 1.f))
        .Append(MoveTo(copy, goal, FlightSeconds).With(Ease::Linear))
        .Insert(CopyPunchSeconds + FlightSeconds - ShrinkSeconds, ScaleTo(copy, 0.f, ShrinkSeconds).With(Ease::Linear))
        .OnComplete([copy, weapon = Ref(this), target = Ref(hero)] {
            // More than a second has passed since the launch: either piece may be gone or the
            // battle over. The copy is destroyed in any case.
            if (weapon && target && Game().IsBattleStarted())
                weapon->Arm(*target);
            Destroy(copy);
        });
}

void QXItemBackpack::Arm(QXHeroBackpack& hero) const {
    Game().ActiveBagCastleConnector()->SendHeroTowardsCastle({.Team = QXTeam::Player,
                                                              .SoldierType = hero.Name(),
                                                              .SoldierLevel = hero.Level(),
                                                              .WeaponType = _name,
                                                              .WeaponLevel = _level});
    hero.OnItemReached();
}

void QXItemBackpack::OnInputFinished() {
    const bool isTouching = IsTouchingHero();
    // A weapon that still sits in a slot of the board shows neither outline.
    const bool isOnBoard = bool(SpawnPoint());
    if (isTouching)
        ++QXInputManager::ItemsTouchingHeroes;
    SetGreenOutlineActive(!isOnBoard && isTouching);
    SetRedOutlineActive(!isOnBoard && !isTouching);
}

void QXItemBackpack::OutlineState::SetActive(Ref<SceneObject> outline, bool active) {
    // An unchanged state returns early, so that a drop which alters nothing does not replay the
    // growth.
    if (!outline || active == IsActive)
        return;
    IsActive = active;
    // Finishing the running growth leaves the outline at full size before it is hidden or grown
    // anew.
    Appearing.Complete();
    outline->SetActive(active);
    if (active)
        Appearing = ScaleTo(outline, InitialScale, OutlineSeconds).From(0.f).With(Ease::OutBack);
}

std::string QXItemBackpack::GetInfo() const {
    const QXWeaponConfig& weapons = *Game().WeaponConfig;
    const float damagePerSecond =
        weapons.GetDamage(_name, _level, QXTeam::Player) / weapons.GetReloadTime(_name, _level, QXTeam::Player);
    // Levels are stored from 0 and shown from 1. The damage figure is per second: 30 damage with a
    // reload of 1.5 seconds reads as 20.
    return Format(InfoFormat, _name, _level + 1, damagePerSecond, EffectiveFillTime(),
                  weapons.GetSoldierBonusHealth(_name, _level, QXTeam::Player));
}

} // namespace Kitbag
