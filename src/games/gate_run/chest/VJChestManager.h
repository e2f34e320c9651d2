#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/run/VJChestReward.h"

#include <vector>

namespace VJ {

class VJChest;
class VJChestUI;

/// The chest at a stage's end, with its panel, and what each reward does.
class VJChestManager : public Component {
public:
    Ref<VJChest> Chest;
    Ref<VJChestUI> ChestUI;
    /// Granted at once by the space key.
    std::vector<VJChestReward> _debugRewards;

    /// Shows the chest and draws its offers.
    void Init();

    /// Applies the reward to the run, the currencies or the skills. Bursts start at the last pick, or are left out for
    /// debug.
    static void GrantChestReward(VJChestReward reward, bool isDebug);

protected:
    void OnFrame() override;
};

} // namespace VJ
