#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/road_duel/match/RQGameManager.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
}
namespace Widgets {
class SkillTreeManager;
}

namespace RQ {

class RQHeroInfoPanel;
class RQHeroPicker;
class RQSearchingOpponentUI;

/// The road duel's menu: chooses the next match's level, holds the hero pickers and the skill tree's tab, and starts
/// a match through the opponent search.
class RQMainMenu : public Component {
public:
    static constexpr const char* LevelIDKey = "LevelID";
    static constexpr const char* GameFTUECompletedKey = "GameFTUECompleted";
    static constexpr int SkillTreeTab = 1;

    Ref<RQSearchingOpponentUI> _searchingUI;
    Ref<RQHeroInfoPanel> _heroInfoPanel;
    Ref<Button> _playButton;
    /// Index for index with their buttons.
    std::vector<Ref<RectTransform>> _tabs;
    std::vector<Ref<Button>> _tabButtons;
    /// How each tab's button looks while its tab is open, and while it is not.
    std::vector<Ref<SceneObject>> _tabOpenLooks;
    std::vector<Ref<SceneObject>> _tabClosedLooks;
    Ref<Widgets::SkillTreeManager> _skillTree;
    /// Says that an upgrade is affordable.
    Ref<SceneObject> _skillTreeUpgradeArrow;
    Ref<Transform> _heroPickerParent;
    /// Every playable hero.
    std::vector<std::shared_ptr<RQHeroConfig>> _heroConfigs;
    /// The prepared levels in play order.
    std::vector<std::shared_ptr<RQLevelConfig>> _first10LevelConfigs;
    /// Played until the match tutorial is done, whichever hero is picked meanwhile.
    std::shared_ptr<RQLevelConfig> _tutorialLevel;

    std::vector<Ref<RQHeroPicker>> HeroPickerButtons;

    /// Raised when the skill tree's tab opens.
    static inline Event<> OnPerkButtonClicked;
    /// Crosses into the match.
    static inline std::shared_ptr<RQLevelConfig>& LevelToPlay = RQGameManager::LevelToPlay;
    /// 0 until a menu wakes.
    static inline int PreparedLevelCount = 0;

    void OnTabButtonClicked(int index);
    void OnPlayButtonClicked();
    void StartGame();
    void SetPlayerTheme(RQTheme theme);
    void DebugIncreaseLevelID();

    /// The level that the stored "LevelID" gives, before any tutorial takes its place.
    const std::shared_ptr<RQLevelConfig>& ChosenLevel() const { return _chosenLevel; }

protected:
    int ExecutionOrder() const override { return -50; }
    void OnWake() override;
    void OnStart() override;

private:
    void ChooseLevel();
    std::shared_ptr<RQLevelConfig> GenerateLevel() const;
    void InitHeroPickers();
    void RefreshUpgradeArrow();

    std::shared_ptr<RQLevelConfig> _chosenLevel;
};

} // namespace RQ
