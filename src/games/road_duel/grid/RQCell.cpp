#include "games/road_duel/grid/RQCell.h"

#include "engine/scene/SceneObject.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/roads/RQSpringReaction.h"

namespace RQ {
namespace {

float SpringTurn(RQDirection direction) {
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
    if (Theme == RQTheme::Debug || !_grass1 || !_grass2)
        return;
    if (SceneObject* holder = _grass1->Parent())
        holder->SetActive(true);
    const bool odd = (Data->CoordX + Data->CoordZ) % 2 != 0;
    _grass1->SetActive(odd);
    _grass2->SetActive(!odd);
}

void RQCell::SetReactionBehaviour(RQCellType type) {
    ReactBehaviour.reset();
    _spring = {};
    if (type == RQCellType::Goal) {
        if (_springVisuals)
            _springVisuals->SetActive(false);
        ReactBehaviour = std::make_unique<RQGoalReaction>();
    } else if (type == RQCellType::Conveyor) {
        ShowSpring();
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
        if (look->Object().Parent() != _springVisuals.Get())
            continue;
        SceneObject& child = look->Object();
        child.SetActive(look->Theme == Theme);
        if (look->Theme != Theme || !HasSpring(Theme))
            continue;
        child.SetLocalRotation(glm::angleAxis(glm::radians(SpringTurn(Data->ConveyorDirection)), Up));
        for (SceneObject* piece : child.Children())
            if (piece->Name() == "Spring")
                _spring = Ref<Transform>(piece);
    }
}

} // namespace RQ
