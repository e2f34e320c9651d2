/*
 * Keeps both teams' purses, pays their passive income and prices their towers from the hero
 * configurations. Init puts the tower costs back to level 0, fills the purses and starts one
 * endless income sequence per team. Each income payment goes through AddGold, which raises
 * OnGoldChanged, and that event redraws the label of the team concerned. The purses and the event
 * are static, while labels, configurations and sequences belong to the component, so Init must run
 * before a cost is asked for.
 */
#include "games/road_duel/gold/RQGoldManager.h"

#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "games/road_duel/match/RQGameManager.h"

#include <algorithm>
#include <cmath>

namespace RQ {

void RQGoldManager::Init() {
    const RQGameManager& match = *RQGameManager::Instance;
    Init(match.PlayerHeroConfig(), match.EnemyHeroConfig);
}

void RQGoldManager::Init(std::shared_ptr<RQHeroConfig> playerHero, std::shared_ptr<RQHeroConfig> enemyHero) {
    _playerHeroConfig = std::move(playerHero);
    _enemyHeroConfig = std::move(enemyHero);
    // The levels sit in the shared hero configurations, so without this reset a second Init with
    // the same heroes would start from raised prices.
    for (RQGoldConfig* config : {&GoldConfig(RQTeam::Player), &GoldConfig(RQTeam::Enemy)})
        for (LevelStat* cost : {&config->CoinTowerCost, &config->AttackTowerCost, &config->SlowTowerCost})
            cost->SetLevel(0);
    PlayerGold = GoldConfig(RQTeam::Player).StartingGold;
    EnemyGold = GoldConfig(RQTeam::Enemy).StartingGold;
    RefreshPlayerGoldUI(RQTeam::Player);
    RefreshPlayerGoldUI(RQTeam::Enemy);
    // Dropping the earlier subscription first keeps a repeated Init from adding a second one.
    OnGoldChanged.Unsubscribe(this);
    OnGoldChanged.Subscribe(this, &RQGoldManager::RefreshPlayerGoldUI);
    // These sequences repeat forever, so the old ones are stopped before their handles are
    // overwritten.
    _playerPassiveIncomeSequence.Kill();
    _enemyPassiveIncomeSequence.Kill();
    _playerPassiveIncomeSequence = StartPassiveIncome(RQTeam::Player);
    _enemyPassiveIncomeSequence = StartPassiveIncome(RQTeam::Enemy);
}

Tween RQGoldManager::StartPassiveIncome(RQTeam team) {
    const RQGoldConfig& config = GoldConfig(team);
    // The amount is copied into the callback, so a later change to the configuration takes effect
    // only when the income is started again.
    const int income = config.PassiveIncome;
    return Sequence(this).Wait(config.PassiveIncomeInterval).Call([team, income] { AddGold(team, income); }).Forever();
}

void RQGoldManager::AddGold(RQTeam team, int gold) {
    int& purse = team == RQTeam::Player ? PlayerGold : EnemyGold;
    // Paying 50 from a purse of 20 leaves 0 and reports nothing, so a caller must compare the cost
    // with Gold first.
    purse = std::clamp(purse + gold, 0, MaxGold);
    OnGoldChanged.Raise(team);
}

int RQGoldManager::GetTowerCost(RQTowerType type, RQTeam team) {
    LevelStat* ignored = nullptr;
    return GetTowerCost(type, team, ignored);
}

int RQGoldManager::GetTowerCost(RQTowerType type, RQTeam team, LevelStat*& levelStat) {
    RQGoldConfig& config = GoldConfig(team);
    const int decrease = team == RQTeam::Player ? Store::GetInt(TowerCostDecreaseKey) : 0;
    switch (type) {
    case RQTowerType::Attack: levelStat = &config.AttackTowerCost; break;
    case RQTowerType::Slow: levelStat = &config.SlowTowerCost; break;
    case RQTowerType::Gold: levelStat = &config.CoinTowerCost; break;
    default: levelStat = nullptr; return -1;
    }
    levelStat->SetDirty(true);
    // The cast drops the fraction: a cost of 50 with a decrease of 15 is 42.5 and becomes 42.
    return int((1.f - float(decrease) / 100.f) * float(levelStat->IntValue()));
}

void RQGoldManager::RefreshPlayerGoldUI(RQTeam team) {
    const Ref<Label>& text = team == RQTeam::Player ? _playerGoldText : _enemyGoldText;
    if (text)
        text->SetText(std::to_string(Gold(team)));
}

void RQGoldManager::OnDestroy() {
    _playerPassiveIncomeSequence.Kill();
    _enemyPassiveIncomeSequence.Kill();
}

RQGoldConfig& RQGoldManager::GoldConfig(RQTeam team) const {
    return (team == RQTeam::Player ? *_playerHeroConfig : *_enemyHeroConfig).GoldConfig;
}

} // namespace RQ
