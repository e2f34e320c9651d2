#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/upgrades/Upgrade.h"

namespace _Fishing {

class UpgradeCard;

/// The cards of the between-wave panel, matched to the upgrades by index. What was bought lasts for the scene: the
/// effects that it applied leave with the manager.
class UpgradeManager : public Component {
public:
    std::vector<Ref<UpgradeCard>> UpgradeCards;
    std::vector<Upgrade> Upgrades;

    /// Fills and shows the cards.
    void DisplayUpgrades();
    /// Applies the effect to every stats holder of the game, and keeps it to withdraw.
    void AddEffect(Drune::Effect effect);
    const std::vector<std::shared_ptr<Drune::Effect>>& AppliedEffects() const { return _appliedEffects; }

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<Drune::Effect>> _appliedEffects;
};

} // namespace _Fishing
