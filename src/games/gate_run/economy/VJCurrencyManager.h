#pragma once

#include "engine/core/Event.h"
#include "games/gate_run/economy/VJCurrencyType.h"
#include "games/gate_run/run/VJChestReward.h"

namespace VJ {

/// Gold, diamonds and each skill's tokens, stored under their own keys. Gold is the current world's; the rest is kept.
class VJCurrencyManager {
public:
    static constexpr const char* GoldKey = "PlayerGold";
    static constexpr const char* DiamondKey = "PlayerDiamond";

    static inline Event<> OnGoldChanged;
    static inline Event<> OnDiamondChanged;

    static int Gold();
    /// Never stores less than 0.
    static void SetGold(int gold);
    static int Diamond();
    /// Never stores less than 0.
    static void SetDiamond(int diamond);

    static int GetCurrency(VJCurrencyType type);

    /// "FreezeToken" and so on.
    static std::string TokenKey(VJChestReward skill);
    static int GetToken(VJChestReward skill);
    /// The amount may be negative.
    static void AddToken(VJChestReward skill, int amount);
};

} // namespace VJ
