#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/config/QXBuyConfig.h"
#include "games/kitbag/config/QXChestRewardData.h"
#include "games/kitbag/config/QXEnvironmentType.h"
#include "games/kitbag/config/QXHeroSkinType.h"
#include "games/kitbag/config/QXWaveData.h"

namespace Kitbag {

/// One world, and the player's stored results in it. The menu plays copies of these.
struct QXWaveConfig {
    static constexpr int ChestCount = 3;

    std::vector<QXWaveData> Waves;
    int StartingGold = 40;
    float EnemyHealthMultiplier = 1.f;
    std::vector<QXRewardAmountPair> EndRewards;
    std::vector<QXPlaceableName> WeaponsToBeUnlocked;
    QXBuyConfig RegularBuyConfig;
    /// Takes the place of the regular summons after a lost run.
    QXBuyConfig EasyBuyConfig;
    QXBuyConfig UniqueBuyConfig;
    QXEnvironmentType EnvironmentType = QXEnvironmentType::None;
    QXHeroSkinType PlayerHeroSkinType = QXHeroSkinType::Player_Regular;
    QXHeroSkinType EnemyHeroSkinType = QXHeroSkinType::Player_Regular;
    /// The stem of the stored results' keys.
    std::string WorldName = "World 1";
    /// Unless the table names one, the island of the world's environment.
    Sprite WorldIcon;
    std::vector<QXChestRewardData> MainMenuChestRewards;

    // The menu's world list writes these two into its copies.
    int LoopCount = 0;
    int StaticIndex = 0;

    bool ClearedOnce() const;
    /// Also sets the best score to the number of waves.
    void SetClearedOnce(bool cleared) const;
    /// The index of the highest finished wave; the number of waves once the world is cleared.
    int BestScore() const;
    void SetBestScore(int score) const;
    bool WasLostOnLastPlay() const;
    void SetWasLostOnLastPlay(bool wasLost) const;

    void Fields(Record& record);
};

/// The configured worlds, in playing order.
struct QXLevelConfig {
    std::vector<QXWaveConfig> EnemyConfigs;
};

} // namespace Kitbag
