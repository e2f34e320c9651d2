#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/characters/BaseCharacterModule.h"

#include <optional>

namespace Drune {

class HealthModule;

struct AllegianceData {
    int TeamID = 0;
};

struct TeamConfig {
    int TeamID = 0;
    Color TeamColor = Colors::White;
    // Health bar art of the team; the framework itself does not read them.
    std::string HealthBarBG;
    std::string HealthBarBGInside;
};

/// The teams' colours, shared under "TeamsConfig".
struct TeamsConfig {
    static constexpr std::string_view Path = "TeamsConfig";

    std::vector<TeamConfig> TeamConfigs;

    /// The first with that id, or null.
    const TeamConfig* GetTeamConfig(int teamID) const;
};

/// Which team a character is on, shown by the colour of a ring at its feet that goes out when it dies.
class AllegianceModule : public BaseCharacterModule {
public:
    Ref<SpriteRenderer> _worldSpaceRing;
    bool _overwriteTeamColor = false;
    Color _colorToOverwrite = Colors::White;
    AllegianceData data;

    int InitOrder() const override { return 40; }
    void Init() override;
    int GetTeamID() const { return data.TeamID; }
    /// The ring keeps its colour.
    void SetTeamID(int teamID) { data.TeamID = teamID; }
    void DisableWorldSpaceRing(HealthModule&);

protected:
    void OnDestroy() override;

private:
    void ColourRing() const;

    Ref<HealthModule> _healthModule;
};

} // namespace Drune
