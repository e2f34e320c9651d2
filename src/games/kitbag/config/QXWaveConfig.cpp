/*
 * Loads and checks one world's table, and keeps the player's progress in that world. `Fields`
 * reads all values before it checks them, because the chest rules depend on the number of waves.
 * Progress is not part of the table: it lies in Prefs under keys that start with `WorldName`. Two
 * worlds of the same name would share it, and renaming a world leaves its old progress unread.
 */
#include "games/kitbag/config/QXWaveConfig.h"

#include "framework/prefs/Prefs.h"

namespace Kitbag {
namespace {

void CheckSummons(const QXWaveConfig& world, const Record& record) {
    record.Check(!world.RegularBuyConfig.BuyEntries.empty() && !world.EasyBuyConfig.BuyEntries.empty(),
                 "RegularBuyConfig and EasyBuyConfig must each hold at least the starting pieces");
    record.Check(!world.UniqueBuyConfig.BuyEntries.empty(), "UniqueBuyConfig must offer something");
    // The first item stands for the whole offer; later ones are not tested.
    for (const QXBuyEntry& offer : world.UniqueBuyConfig.BuyEntries)
        record.Check(IsWeaponName(offer.Items.front().PlaceableName), "UniqueBuyConfig may only offer weapons");
}

void CheckRewards(const QXWaveConfig& world, const Record& record) {
    record.Check(std::ranges::all_of(world.WeaponsToBeUnlocked, IsWeaponName),
                 "WeaponsToBeUnlocked may only list weapons");
    const auto& chests = world.MainMenuChestRewards;
    record.Check(chests.empty() || chests.size() == QXWaveConfig::ChestCount, "a world has three chests or none");
    // Waves count from 1 here, so starting at 0 refuses a chest at wave 0. In a world of 20 waves,
    // chests at 5, 10 and 20 pass, while 5, 5 and 20 fail at the second.
    int previousWave = 0;
    for (const QXChestRewardData& chest : chests) {
        record.Check(chest.RewardWave > previousWave && chest.RewardWave <= int(world.Waves.size()),
                     "the chests' RewardWave must rise, and name waves of this world");
        previousWave = chest.RewardWave;
    }
}

} // namespace

bool QXWaveConfig::ClearedOnce() const {
    return Prefs::GetBool(WorldName + "Cleared");
}

void QXWaveConfig::SetClearedOnce(bool cleared) const {
    // Stores the number of waves as the best score: 20 in a world of 20 waves.
    SetBestScore(int(Waves.size()));
    Prefs::SetBool(WorldName + "Cleared", cleared);
}

int QXWaveConfig::BestScore() const {
    return Prefs::GetInt(WorldName + "BestScore");
}
void QXWaveConfig::SetBestScore(int score) const {
    // Overwrites what is stored without comparing, so a caller that wants to keep the higher score
    // must compare first.
    Prefs::SetInt(WorldName + "BestScore", score);
}
bool QXWaveConfig::WasLostOnLastPlay() const {
    return Prefs::GetBool(WorldName + "WasLost");
}
void QXWaveConfig::SetWasLostOnLastPlay(bool wasLost) const {
    Prefs::SetBool(WorldName + "WasLost", wasLost);
}

void QXWaveConfig::Fields(Record& record) {
    record("WorldName", WorldName)("WorldIcon", WorldIcon)("EnvironmentType", EnvironmentType);
    record("PlayerHeroSkinType", PlayerHeroSkinType)("EnemyHeroSkinType", EnemyHeroSkinType);
    record("StartingGold", StartingGold)("EnemyHealthMultiplier", EnemyHealthMultiplier)("Waves", Waves);
    record("RegularBuyConfig", RegularBuyConfig)("EasyBuyConfig", EasyBuyConfig)("UniqueBuyConfig", UniqueBuyConfig);
    record("EndRewards", EndRewards)("WeaponsToBeUnlocked", WeaponsToBeUnlocked);
    record("MainMenuChestRewards", MainMenuChestRewards);
    record.Check(!Waves.empty(), "a world needs waves");
    record.Check(EnemyHealthMultiplier > 0.f, "EnemyHealthMultiplier must be above 0");
    // Both helpers look at several lists at once, so they can run only when all of them are read.
    CheckSummons(*this, record);
    CheckRewards(*this, record);
    // Uses the environment read above, so a world without its own icon gets, for example,
    // `island@Swamp`.
    if (!WorldIcon)
        WorldIcon = "kitbag/art/worlds/island@" + NameOf(EnvironmentType);
}

} // namespace Kitbag
