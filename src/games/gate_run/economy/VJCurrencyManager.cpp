/*
 * Keeps balances in the Store and tells listeners about gold and diamond changes. Nothing is
 * cached here, so each getter reads the stored value.
 */
#include "games/gate_run/economy/VJCurrencyManager.h"

#include "engine/store/Store.h"

#include <algorithm>

namespace VJ {

int VJCurrencyManager::Gold() {
    return Store::GetInt(GoldKey);
}

void VJCurrencyManager::SetGold(int gold) {
    Store::SetInt(GoldKey, std::max(gold, 0));
    // Raised after the write, so that a listener calling Gold() gets the new balance. It is raised
    // even when the amount stays the same.
    OnGoldChanged.Raise();
}

int VJCurrencyManager::Diamond() {
    return Store::GetInt(DiamondKey);
}

void VJCurrencyManager::SetDiamond(int diamond) {
    Store::SetInt(DiamondKey, std::max(diamond, 0));
    OnDiamondChanged.Raise();
}

int VJCurrencyManager::GetCurrency(VJCurrencyType type) {
    switch (type) {
    case VJCurrencyType::Gold: return Gold();
    case VJCurrencyType::Diamond: return Diamond();
    default: return 0;
    }
}

// The key is built from the enumerator's name, so renaming a skill would lose sight of its stored
// tokens.
std::string VJCurrencyManager::TokenKey(VJChestReward skill) {
    return std::string(NameOf(skill)) + "Token";
}

int VJCurrencyManager::GetToken(VJChestReward skill) {
    return Store::GetInt(TokenKey(skill));
}

void VJCurrencyManager::AddToken(VJChestReward skill, int amount) {
    Store::SetInt(TokenKey(skill), GetToken(skill) + amount);
}

} // namespace VJ
