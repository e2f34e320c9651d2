#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/config/QXHeroSkinType.h"
#include "games/kitbag/config/QXPlaceableName.h"
#include "games/kitbag/config/QXTeam.h"

namespace Kitbag {

struct QXLevelVisualPair {
    int Level = 0;
    Engine::Sprite Sprite;
};

struct QXHeroSkinVisualPair {
    QXHeroSkinType HeroSkinType = QXHeroSkinType::Player_Regular;
    std::vector<QXLevelVisualPair> Visuals;
};

struct QXVisualData {
    QXTeam Team = QXTeam::Player;
    QXPlaceableName Name = QXPlaceableName::None;
    std::vector<QXHeroSkinVisualPair> Visuals;
};

struct QXVisualsSet {
    QXPlaceableName Name = QXPlaceableName::None;
    int Level = 0;
    Engine::Sprite Sprite;
};

/// The sprites of the units on the battlefield. A lookup without an entry throws.
struct QXSoldierVisualsConfig {
    std::vector<QXVisualData> HeadVisuals;
    std::vector<QXVisualData> TorsoVisuals;
    std::vector<QXVisualsSet> WeaponSets;

    /// Every hero in every skin and every weapon, at every level, by the names of the art's variants.
    static QXSoldierVisualsConfig FromArt();

    // Both in the skin that the current world gives the team.
    Sprite GetHeadVisual(QXTeam team, QXPlaceableName soldierName, int level) const;
    Sprite GetTorsoVisual(QXTeam team, QXPlaceableName soldierName, int level) const;
    Sprite GetWeaponVisual(QXPlaceableName weaponName, int level) const;
};

} // namespace Kitbag
