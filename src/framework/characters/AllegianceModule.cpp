/*
 * Colours a character's ring once, at `Init`, and hides it when the character's health runs out.
 * The colour is the module's own override if set, else that of the team in the shared config.
 */
#include "framework/characters/AllegianceModule.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/characters/HealthModule.h"

namespace Drune {

const TeamConfig* TeamsConfig::GetTeamConfig(int teamID) const {
    const auto config = std::ranges::find(TeamConfigs, teamID, &TeamConfig::TeamID);
    return config == TeamConfigs.end() ? nullptr : &*config;
}

void AllegianceModule::Init() {
    ColourRing();
    if (HealthModule* health = Object().Get<HealthModule>()) {
        // Kept so that `OnDestroy` can unsubscribe from the same module, and can tell when that
        // module is gone already.
        _healthModule = health;
        health->OnHealthDepleted.Subscribe(this, &AllegianceModule::DisableWorldSpaceRing);
    }
}

void AllegianceModule::ColourRing() const {
    if (!_worldSpaceRing)
        return;
    // The override is used before the config is looked up, so such a character needs no entry for
    // its team.
    if (_overwriteTeamColor)
        return _worldSpaceRing->SetColor(_colorToOverwrite);
    const TeamsConfig* teams = Assets::Find<TeamsConfig>(TeamsConfig::Path);
    const TeamConfig* team = teams ? teams->GetTeamConfig(data.TeamID) : nullptr;
    if (!team)
        return Log::Warning("{}: team {} has no colour in \"{}\"", Object().Path(), data.TeamID, TeamsConfig::Path);
    _worldSpaceRing->SetColor(team->TeamColor);
}

void AllegianceModule::DisableWorldSpaceRing(HealthModule&) {
    if (_worldSpaceRing)
        _worldSpaceRing->Object().SetActive(false);
}

void AllegianceModule::OnDestroy() {
    if (_healthModule)
        _healthModule->OnHealthDepleted.Unsubscribe(this, &AllegianceModule::DisableWorldSpaceRing);
}

} // namespace Drune
