#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/shop/ShopOfferConfig.h"
#include "framework/utils/WeightedRandomSelector.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXShopItemRewardUI;

/// Turns the items that the shop grants into diamonds, tokens, equipment and weapon levels.
class QXIAPRewardHelper : public Component {
public:
    Sprite _gemSprite;
    Ref<RectTransform> _gemRect;
    Sprite _tokenSprite;
    Ref<RectTransform> _tokenRect;
    /// By rarity index.
    OrderedMap<int, float> _rewardRarityWeights;
    Ref<QXShopItemRewardUI> _shopItemRewardUI;

    /// `config` is null for a custom reward, which therefore cannot be a currency.
    void OnPurchaseComplete(const ShopOfferConfig* config, const ShopItems& items, bool result);
    void CreateIAPEquipmentReward(int count);
    void DebugIAPRewards();

private:
    void OnWake() override;
    void Grant(const ShopItemConfig& item, const ShopOfferConfig* offer);
    void GrantDiamonds(int amount, const std::string& offerId);
    void GrantTokens(int amount, const std::string& offerId);

    std::optional<WeightedRandomSelector<int>> _rarityRandomizer;
};

} // namespace Kitbag
