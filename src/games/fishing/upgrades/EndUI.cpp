/*
 * Opens the panel at the end of a level, fills in its figures and pays the rewards, all within one
 * call to Init. Labels, panel and card template are optional, and payment doesn't depend on them.
 * The card and the wallet both use the one amount that EndData::ShareOf works out.
 */
#include "games/fishing/upgrades/EndUI.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/resources/GlobalInventory.h"

#include <cmath>

namespace _Fishing {

int EndData::ShareOf(const LevelReward& reward) const {
    const int waves = LevelConfig ? LevelConfig->WaveCount() : 0;
    // No config or no waves pays nothing, which also avoids a division by zero.
    if (waves <= 0)
        return 0;
    const float share = float(WavesCompleted) / float(waves) * float(reward.Amount);
    // 1 of 4 waves of 10 is 2.5 and pays 2, the even neighbour, in the default rounding mode.
    return int(std::nearbyint(share));
}

void EndUI::Init(const EndData& data) {
    if (_isOpen)
        return;
    _isOpen = true;
    // The data is copied, but its LevelConfig pointer is still borrowed, and ShareOf reads it
    // below.
    _data = data;
    Object().SetActive(true);
    if (_panel) {
        _panel->SetLocalScale(0.f);
        // In real time, so that the panel opens even while the game stands still.
        _openTween = ScaleTo(*_panel, 1.f, 0.4f).From(0.f).With(Ease::OutBack).RealTime();
    }
    ShowNumbers();
    PayRewards();
}

void EndUI::ShowNumbers() {
    if (_levelName)
        _levelName->SetText(_data.LevelName);
    if (_wavesCompleted)
        _wavesCompleted->SetText("Waves completed: " + std::to_string(_data.WavesCompleted));
    if (_enemiesKilled)
        _enemiesKilled->SetText("Enemies killed: " + std::to_string(_data.EnemiesKilled));
    if (_fishCaught)
        _fishCaught->SetText("Fish caught: " + std::to_string(_data.FishCaught));
}

void EndUI::PayRewards() {
    // Every reward is paid in this one call, so that the frame's commit stores all of them or none.
    const Ref<GlobalInventory> wallet = GlobalInventory::Instance();
    for (const LevelReward& reward : _data.Rewards) {
        const int amount = _data.ShareOf(reward);
        if (_rewardCardTemplate) {
            RewardCard& card = _rewardCardTemplate.Instantiate();
            if (const ResourceSystem::ResourceConfig* resource = reward.Reward.Get(); resource && card.Icon)
                card.Icon->SetSprite(resource->Icon);
            if (card.Amount)
                card.Amount->SetText(std::to_string(amount));
            card.Object().SetActive(true);
        }
        // A share that rounds to 0 still shows its card but pays nothing.
        if (amount > 0 && wallet) {
            wallet->AddUpgradeToken(amount);
            _paidTokens += amount;
        }
    }
}

} // namespace _Fishing
