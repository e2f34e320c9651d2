#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/config/QXChestRewardData.h"
#include "games/kitbag/config/QXCurrencyPlacement.h"

namespace Kitbag {

class QXDynamicTranslator;
class QXEndUIRewardCard;

/// The end of a run: pays the world's rewards by how far the player got, shows the weapons that it unlocks, and leads
/// back to the menu.
class QXEndUI : public Component {
public:
    int _rewardedMultiplier = 3;
    Template<QXEndUIRewardCard> _rewardCardTemplate;
    Ref<SceneObject> _victoryFlag;
    Ref<SceneObject> _defeatFlag;
    Ref<SceneObject> _rewardsContent;
    Ref<SceneObject> _endUICardHolder;
    Ref<QXDynamicTranslator> _rvButtonTextTranslator;
    Ref<SceneObject> _rvThrobber;
    Ref<SceneObject> _weaponUnlockContent;
    Ref<SceneObject> _weaponUnlockEndUICardHolder;

    void Init(bool success);
    /// Stores the rewards as they stand without the video, to be paid at the next start if no button pays them first.
    void PromiseRewards() const;
    void OnRewardsContinueClicked() { GiveEndRewards(1); }
    void OnRewardsRVClicked();
    void OnWeaponsUnlockedContinueClicked();

private:
    Routine EndRoutine(bool success);
    void ShowRewards(bool success);
    void ShowUnlockedWeapons();
    void OnVideoAnswered(bool success);
    /// Only the first call pays.
    void GiveEndRewards(int rvMultiplier);
    void GiveEach(int multiplier, QXCurrencyPlacement placement, const std::string& placementID, std::string_view part);
    int AmountOf(const QXRewardAmountPair& reward, int multiplier = 1) const;
    std::vector<QXRewardAmountPair> AmountsOf(int multiplier) const;
    static void UpdateCurrencyUIs();

    float _successMultiplier = 0.f;
    std::vector<QXRewardAmountPair> _endRewards;
    bool _willAnyWeaponBeUnlocked = false;
    bool _readyForWeaponsUnlockedContent = false;
    Tween _rewardsContentTween;
};

} // namespace Kitbag
