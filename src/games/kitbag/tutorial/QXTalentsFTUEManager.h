#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/Namespaces.h"

namespace Drune {
class RQFTUEHand;
}

namespace Kitbag {

class QXSmallChestUI;

/// Leads the player, once, from the first chest to the first talent.
class QXTalentsFTUEManager : public Component {
public:
    Ref<SceneObject> _clickBlocker;
    Template<RQFTUEHand> HandTemplate;
    Ref<Transform> _talentsButton;

    /// True from the moment that the tutorial begins.
    static bool Completed();
    static void SetCompleted(bool completed);

protected:
    void OnWake() override;
    void OnStart() override { StartRoutine(Teach()); }

private:
    Routine Teach();
    Routine TeachChest(Ref<QXSmallChestUI> chest);
    Routine TeachTab();
    Routine TeachCard();
    Ref<RQFTUEHand> PointAt(ObjectRef target) const;
    void OnResearchClicked() { _researchClicked = true; }

    bool _researchClicked = false;
};

} // namespace Kitbag
