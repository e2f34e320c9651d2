#include "engine/assets/Content.h"
#include "games/road_duel/heroes/RQHeroConfig.h"
#include "support/EngineTest.h"

namespace RQ {
namespace {

class HeroContentTest : public EngineTest {};

// Time stands still while the tutorial's first towers are bought, so each must be affordable with the default income.
TEST_F(HeroContentTest, EveryHeroHasItsThemeAndAffordableFirstTowers) {
    for (RQTheme theme :
         {RQTheme::Medieval, RQTheme::Magical, RQTheme::Pirate, RQTheme::Steampunk, RQTheme::Toy, RQTheme::Orc}) {
        const std::string path = "road_duel/heroes/" + std::string(NameOf(theme)) + ".json";
        const RQHeroConfig hero = Content::Load<RQHeroConfig>(path);
        EXPECT_EQ(hero.Theme, theme) << path;
        const int attack = hero.GoldConfig.AttackTowerCost.IntValue();
        const int gold = hero.GoldConfig.CoinTowerCost.IntValue();
        const int slow = hero.GoldConfig.SlowTowerCost.IntValue();
        EXPECT_GT(std::min({attack, gold, slow}), 0) << path;
        EXPECT_LE(attack, 28) << path;
        EXPECT_LE(attack + gold, 46) << path;
        EXPECT_LE(attack + gold + slow, 66) << path;
    }
}

} // namespace
} // namespace RQ
