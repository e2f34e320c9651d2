#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/Namespaces.h"

#include <vector>

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace VJ {

class VJRewardCard;

/// The Chest tab: chests for diamonds, which pay gold, diamonds and tokens of the unlocked skills.
class VJChestGambleUI : public Component {
public:
    Template<VJRewardCard> _rewardCardTemplate;
    Ref<RectTransform> _rewardsParent;
    Ref<RectTransform> _content;
    /// The result panel.
    Ref<SceneObject> _chestGambleUI;
    Ref<Button> _purchaseOneButton;
    Ref<Button> _purchaseTenButton;
    Ref<Label> _purchaseOnePriceText;
    Ref<Label> _purchaseTenPriceText;
    Ref<SceneObject> _notificationBubble;
    Sprite _goldIcon;
    Sprite _diamondIcon;
    int _purchaseOnePrice = 49;
    int _purchaseTenPrice = 349;
    // Upper bounds are excluded.
    int _goldPerChestMin = 90;
    int _goldPerChestMax = 180;
    int _diamondPerChestMin = 5;
    int _diamondPerChestMax = 85;
    int _tokenPerChestMin = 10;
    int _tokenPerChestMax = 75;
    std::vector<Ref<SceneObject>> _cards;

    /// `parts` shares that sum to `total`, cut at parts - 1 random points of [1, total).
    static std::vector<int> DistributeRandomly(int total, int parts);
    /// The shares for the given cut points, sorted here.
    static std::vector<int> SharesAt(int total, std::vector<int> cuts);

    void RefreshButtons();
    void PurchaseOneChest();
    void PurchaseTenChests();
    void Close();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Buy(int price, int multiplier);
    void Init(int gold, int diamonds, int tokens);
    void AddCard(int amount, Sprite icon, bool isSkill);
};

} // namespace VJ
