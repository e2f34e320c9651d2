#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/Namespaces.h"

namespace Drune {
class RQFTUEHand;
}

namespace Kitbag {

class DruneEquipableItem;

/// Leads the player, once, to the castle's tab, its first item and the equip button.
class QXEquipmentFTUEManager : public Component {
public:
    /// While the hand points, auto-equip does nothing.
    static inline bool InProgress = false;

    Template<RQFTUEHand> HandTemplate;
    Ref<Transform> _equipmentTabButton;
    int _unlockLevel = 4;

    /// True from the moment that the hand appears.
    static bool Completed();
    static void SetCompleted(bool completed);

    void TryStartFTUE() { StartRoutine(StartFTUE()); }

protected:
    void OnWake() override;
    void OnStart() override { TryStartFTUE(); }
    void OnDestroy() override { InProgress = false; }

private:
    bool IsDue() const;
    Routine StartFTUE();
    Routine AwaitChest();
    Routine TeachTab();
    Routine TeachItem(Ref<DruneEquipableItem> item);
    Routine TeachEquipButton();
    Ref<RQFTUEHand> PointAt(ObjectRef target) const;

    void OnAnySmallChestClaimed() { _anySmallChestClaimed = true; }
    void OnPopupOpened() { _firstItemClicked = true; }
    void OnPopupClosed() { _firstItemEquipped = true; }

    bool _anySmallChestClaimed = false;
    bool _firstItemClicked = false;
    bool _firstItemEquipped = false;
};

} // namespace Kitbag
