/*
 * Hands each upgrade to the card of the same index and records the effects it applies, so that
 * OnDestroy can withdraw them.
 */
#include "games/fishing/upgrades/UpgradeManager.h"

#include "framework/stats/EffectsSystem.h"
#include "games/fishing/upgrades/UpgradeCard.h"

namespace _Fishing {

void UpgradeManager::DisplayUpgrades() {
    // With four cards and three upgrades, only indexes 0 to 2 are filled; the fourth card is left
    // untouched.
    const std::size_t count = std::min(UpgradeCards.size(), Upgrades.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!UpgradeCards[i])
            continue;
        UpgradeCards[i]->Object().SetActive(true);
        UpgradeCards[i]->Init(Upgrades[i], *this);
    }
}

void UpgradeManager::AddEffect(Drune::Effect effect) {
    // The list keeps the same pointer that was registered, because removal passes it back.
    const auto applied = std::make_shared<Drune::Effect>(std::move(effect));
    EffectsSystem::AddEffect(applied, nullptr);
    _appliedEffects.push_back(applied);
}

void UpgradeManager::OnDestroy() {
    for (const auto& effect : _appliedEffects)
        EffectsSystem::RemoveEffect(effect, nullptr);
    _appliedEffects.clear();
}

} // namespace _Fishing
