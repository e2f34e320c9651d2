#pragma once

#include "engine/ui/CanvasGroup.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/config/QXChestRewardData.h"

namespace Kitbag {

/// Reveals the equipment that came out of a pack, card by card. The items are in the inventory already.
class QXShopItemRewardUI : public Component {
public:
    Ref<SceneObject> _weaponUnlockEndUICardHolder;
    Ref<CanvasGroup> _bgFade;
    Ref<CanvasGroup> _tapToContinue;
    Ref<RectTransform> _contentRT;
    float _fadeDuration = 1.f;
    float _tapToContinueWaitDuration = 3.f;

    void OpenUI(const std::vector<QXChestEquipmentRewardData>& rewards);
    void OnContinueClicked();

private:
    void AddCard(const QXChestEquipmentRewardData& reward);
    void RevealCards();
    void ShowContinue();
    void HideContinue();
    void SendCardsToTheirTab();
    void FinishClosing();

    std::vector<Ref<SceneObject>> _activeRewards;
};

} // namespace Kitbag
