#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/menu/QXSmallChestUI.h"

namespace Kitbag {

/// Shows the three chests of the first world that still has an unclaimed one.
class QXSmallChestManager : public Component {
public:
    int _unlockLevel = 3;
    float _chestAppearDelay = 0.25f;
    Ref<SceneObject> _leftSeparator;
    Ref<SceneObject> _rightSeparator;
    /// Each is lit when the chest that its separator leads to has been reached.
    Ref<SceneObject> _leftSeparatorLight;
    Ref<SceneObject> _rightSeparatorLight;
    Template<QXSmallChestUI> _chestTemplate;

    std::vector<Ref<QXSmallChestUI>> SmallChests;

    static std::string ClaimedKey(int worldConfigIndex, int rewardWave);
    static bool HasChestClaimed(int worldConfigIndex, int rewardWave);

    void Init();
    void Clear();

private:
    Routine ShowWorldAfterWorld();
    void ShowChests(int world);
    void ShowSeparators();
    void Pop(ObjectRef target, int step);
    void DestroyChests();

    RoutineHandle _chestRoutine;
    std::vector<Tween> _popTweens;
};

} // namespace Kitbag
