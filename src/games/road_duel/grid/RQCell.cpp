/*
 * Gives a board cell its themed look, its reaction to landing items and, on a slot, its tower.
 * Load stores the shared record and the theme, and LoadTheme derives the look, the arrow's turn
 * and the grass from them. SetReactionBehaviour reads both again, so it has to follow Load. The
 * spring it finds is passed to the reaction and is also the one whose scale OnLateFrame limits.
 */
#include "games/road_duel/grid/RQCell.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/roads/RQSpringReaction.h"
#include "games/road_duel/towers/RQTowerBase.h"

namespace RQ {
namespace {

/// Springs and arrows face the viewer, down the screen, unless turned.
float TurnFor(RQDirection direction) {
    switch (direction) {
    case RQDirection::Left: return 90.f;
    case RQDirection::Right: return 270.f;
    case RQDirection::Up: return 180.f;
    default: return 0.f;
    }
}

bool HasSpring(RQTheme theme) {
    return IsHeroTheme(theme) && theme != RQTheme::Magical;
}

} // namespace

void RQCell::Load(const SharedCellData& data, RQTheme theme) {
    Data = data;
    Theme = theme;
    LoadTheme();
}

void RQCell::LoadTheme() {
    RQThemeSelector::ShowTheme(Object(), Theme);
    TurnArrow();
    if (Theme == RQTheme::Debug || !_grass1 || !_grass2)
        return;
    if (SceneObject* holder = _grass1->Parent())
        holder->SetActive(true);
    // Cell (2,3) sums to 5 and shows _grass1, its neighbour (2,4) sums to 6 and shows _grass2.
    // Comparing with 0 also handles negative odd sums, whose remainder is -1.
    const bool odd = (Data->CoordX + Data->CoordZ) % 2 != 0;
    _grass1->SetActive(odd);
    _grass2->SetActive(!odd);
}

MeshRenderer* RQCell::GetArrow() const {
    const auto arrow = _arrowsByTheme.find(Theme);
    return arrow == _arrowsByTheme.end() ? nullptr : arrow->second.Get();
}

void RQCell::TurnArrow() const {
    // The arrow's model turns as a whole; its mesh lies flat inside it.
    MeshRenderer* arrow = GetArrow();
    if (SceneObject* model = arrow ? arrow->Object().Parent() : nullptr)
        model->SetLocalRotation(glm::angleAxis(glm::radians(TurnFor(Data->ConveyorDirection)), Up));
}

void RQCell::SetReactionBehaviour(RQCellType type) {
    // Both are cleared first, so a changed type keeps neither the old reaction nor a spring for
    // OnLateFrame to scale.
    ReactBehaviour.reset();
    _spring = {};
    if (type == RQCellType::Goal) {
        if (_springVisuals)
            _springVisuals->SetActive(false);
        ReactBehaviour = std::make_unique<RQGoalReaction>();
    } else if (type == RQCellType::Conveyor) {
        ShowSpring();
        // ShowSpring has just set _spring if the theme has one. A road cell with no spring and a
        // theme other than Magical keeps a null ReactBehaviour.
        if (_spring)
            ReactBehaviour = std::make_unique<RQSpringReaction>(_spring);
        else if (Theme == RQTheme::Magical)
            ReactBehaviour = std::make_unique<RQDoNothingReaction>();
    }
    if (ReactBehaviour)
        ReactBehaviour->Cell = Ref(this);
}

void RQCell::ShowSpring() {
    if (!_springVisuals)
        return;
    _springVisuals->SetActive(true);
    for (RQThemeSelector* look : _springVisuals->GetAllInChildren<RQThemeSelector>(Search::IncludeInactive)) {
        // Selectors nested deeper belong to parts of a look, and switching them here would disturb
        // it, so direct children alone count.
        if (look->Object().Parent() != _springVisuals.Get())
            continue;
        SceneObject& child = look->Object();
        child.SetActive(look->Theme == Theme);
        // A Magical look is still shown by the line above, but it is not turned and yields no
        // spring.
        if (look->Theme != Theme || !HasSpring(Theme))
            continue;
        child.SetLocalRotation(glm::angleAxis(glm::radians(TurnFor(Data->ConveyorDirection)), Up));
        for (SceneObject* piece : child.Children())
            if (piece->Name() == "Spring")
                _spring = Ref<Transform>(piece);
    }
}

void RQCell::GetTower(RQTowerBase& tower, RQTeam team) {
    // The record is shared, so the grid's lists see the slot as taken at once.
    Data->Type = RQCellType::Tower;
    TurnArrow();
    if (_visual)
        _visual->SetActive(false);
    SetGlowActive(false);
    // The tower is attached and set to the slot's origin before Activate, so it starts from its
    // final place.
    tower.Object().SetParent(TowerParent, false);
    tower.Object().SetLocalPosition(Vec3(0.f));
    tower.Object().SetLocalRotation(NoRotation);
    tower.Activate(team);
    SoundManager::PlayClip("TowerPlaced", {.volume = 0.5f, .pitchVariance = 0.1f});
    // Raised last, so listeners find the cell marked and the tower already activated.
    OnTowerPlaced.Raise(tower.Type, team);
}

void RQCell::OnLateFrame() {
    if (!_spring)
        return;
    const Vec3 scale = _spring->LocalScale();
    // The limit applies to the vector's length, not to one axis. A scale of (3,3,3) has length 5.2
    // and shrinks by 3.85 / 5.2 to about 2.22 on each axis, which keeps its proportions.
    const float length = glm::length(scale);
    if (length > MaxSpringScale)
        _spring->SetLocalScale(scale * (MaxSpringScale / length));
}

void RQCell::SetGlowActive(bool active) {
    if (_glow)
        _glow->SetActive(active);
}

} // namespace RQ
