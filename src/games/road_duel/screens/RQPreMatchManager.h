#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQGridData.h"

#include <map>
#include <string>
#include <vector>

namespace RQ {

class RQGameManager;
class RQPreMatchBanner;

/// The versus banners at a match's start: one per side, with the heroes' names, portraits and records. The
/// opponent's record is made up near the player's own, so that it passes for a matched player.
class RQPreMatchManager : public Component {
public:
    Ref<Transform> _vsText;
    std::vector<Ref<RQPreMatchBanner>> _banners;
    Ref<RQGameManager> _gameManager;
    std::map<RQTheme, std::string> _heroNames;
    std::map<RQTheme, Sprite> _heroPortraits;

    /// The last step of the match's set-up.
    void Init();
    std::string GetHeroName(RQTeam team) const;
    Sprite GetHeroPortrait(RQTeam team) const;

private:
    void OnPlayerBannerArrived();
    RQTheme ThemeOf(RQTeam team) const;
};

} // namespace RQ
