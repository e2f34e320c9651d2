#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/Namespaces.h"

namespace Engine {
class Image;
}
namespace Widgets {
class SkillTreeManager;
}

namespace RQ {

/// Back from the first match: tops up the tokens for the first entry and points at the skill tree's tab, then at its
/// upgrade button.
class RQFTUESkillTree : public Component {
public:
    static constexpr const char* CompletedKey = "SkillTreeFTUECompleted";

    Ref<Widgets::SkillTreeManager> SkillTreeManager;
    /// Points at the skill tree's tab.
    Ref<SceneObject> PerkButtonUI;
    Ref<Image> PerkButtonHand;
    /// Points at the tree's upgrade button.
    Ref<SceneObject> UpgradeButtonUI;
    Ref<Image> UpgradeButtonHand;
    /// Keeps the player off the battle tab meanwhile.
    Ref<SceneObject> LevelTabClickBlocker;
    bool DisableFTUE = false;
    std::vector<Sprite> HandSprites;

    void OnPerkButtonClicked();
    void OnUpgradeButtonClicked();

    /// Both earlier tutorials are done and this one is not.
    static bool IsDue();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Play();
    void AnimateHand(Ref<Image> hand);

    bool _perkButtonClicked = false;
    bool _upgradeButtonClicked = false;
    Tween _clickSequence;
};

} // namespace RQ
