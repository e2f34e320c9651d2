#pragma once

#include "engine/scene/Template.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Points the player to the shop's tab and on to the first freebie, once.
class QXFreebiesFTUEManager : public Component {
public:
    Template<RQFTUEHand> HandTemplate;
    Ref<Transform> _shopTabButton;
    int _unlockLevel = 3;

    static bool Completed();
    static void SetCompleted(bool completed);

private:
    void OnWake() override;
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();
    Routine PointToShopTab();
    Routine PointToClaimButton();
    RQFTUEHand& PointAt(Transform& target) const;
};

} // namespace Kitbag
