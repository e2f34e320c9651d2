/*
 * Builds the table of unit sprites from art paths and looks sprites up in it. `FromArt` fills
 * heads and torsos by team, hero, skin and level, and weapons by name and level. A body lookup
 * narrows down in that same order and takes the skin from the current world, so
 * `CurrentWaveConfig` must be set before a head or torso is asked for.
 */
#include "games/kitbag/config/QXSoldierVisualsConfig.h"

#include "engine/core/Format.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {
namespace {

QXVisualData VisualsOfHero(std::string_view part, QXTeam team, QXPlaceableName hero) {
    QXVisualData data{team, hero, {}};
    for (QXHeroSkinType skin : ValuesOf<QXHeroSkinType>()) {
        // The reference is good only until the next `emplace_back`, so the levels are filled in
        // before the loop moves on.
        QXHeroSkinVisualPair& skinned = data.Visuals.emplace_back(QXHeroSkinVisualPair{skin, {}});
        // Heroes have levels 0 to 3, which with eight skins makes 32 sprites. The path leaves out
        // the team, so both teams' entries name the same pictures.
        for (int level : QXPlaceableLevelRules::ValidLevels(hero))
            skinned.Visuals.push_back(
                {level, Format("kitbag/art/heroes/{0}@{1}@level{2}@{3}", part, hero, level, skin)});
    }
    return data;
}

std::vector<QXVisualData> VisualsOfPart(std::string_view part) {
    std::vector<QXVisualData> visuals;
    for (QXTeam team : ValuesOf<QXTeam>())
        for (QXPlaceableName hero : NamesWhere(IsHeroName))
            visuals.push_back(VisualsOfHero(part, team, hero));
    return visuals;
}

template <class Entry, class Predicate>
const Entry& First(const std::vector<Entry>& entries, QXPlaceableName name, int level, Predicate matches) {
    // The first match wins, and the result refers into `entries`, which must outlive it.
    const auto entry = std::ranges::find_if(entries, matches);
    if (entry == entries.end())
        throw std::out_of_range(Format("There is no picture of {0} at level {1}.", name, level));
    return *entry;
}

Sprite BodyPart(const std::vector<QXVisualData>& visuals, QXTeam team, QXPlaceableName name, int level) {
    const QXWaveConfig& world = *QXWorldSelectorUI::CurrentWaveConfig;
    // Read on every call, so a change of world shows at the next lookup without rebuilding the
    // table.
    const QXHeroSkinType skin = team == QXTeam::Player ? world.PlayerHeroSkinType : world.EnemyHeroSkinType;
    const auto& hero = First(visuals, name, level, [&](auto& data) { return data.Team == team && data.Name == name; });
    const auto& skinned = First(hero.Visuals, name, level, [&](auto& pair) { return pair.HeroSkinType == skin; });
    return First(skinned.Visuals, name, level, [&](auto& pair) { return pair.Level == level; }).Sprite;
}

} // namespace

QXSoldierVisualsConfig QXSoldierVisualsConfig::FromArt() {
    QXSoldierVisualsConfig config{VisualsOfPart("head"), VisualsOfPart("torso"), {}};
    // 45 weapons at four levels make 180 entries. Team and skin play no part in a weapon's
    // picture.
    for (QXPlaceableName weapon : NamesWhere(IsWeaponName))
        for (int level : QXPlaceableLevelRules::ValidLevels(weapon))
            config.WeaponSets.push_back({weapon, level, Format("kitbag/art/hand/{0}@level{1}", weapon, level)});
    return config;
}

Sprite QXSoldierVisualsConfig::GetHeadVisual(QXTeam team, QXPlaceableName soldierName, int level) const {
    return BodyPart(HeadVisuals, team, soldierName, level);
}

Sprite QXSoldierVisualsConfig::GetTorsoVisual(QXTeam team, QXPlaceableName soldierName, int level) const {
    return BodyPart(TorsoVisuals, team, soldierName, level);
}

Sprite QXSoldierVisualsConfig::GetWeaponVisual(QXPlaceableName weaponName, int level) const {
    const auto matches = [&](const QXVisualsSet& set) { return set.Name == weaponName && set.Level == level; };
    return First(WeaponSets, weaponName, level, matches).Sprite;
}

} // namespace Kitbag
