/*
 * On waking, settles which level the next match uses and readies the hero pickers; on start, opens
 * the first tab and sets up the skill tree. The level reaches the match through LevelToPlay, which
 * points to the same object as _chosenLevel unless the tutorial's level takes its place, so a hero
 * picked later arrives by a change to that shared object. The play button only opens the opponent
 * search, which calls StartGame back when its wait ends.
 */
#include "games/road_duel/menu/RQMainMenu.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/resources/GlobalInventory.h"
#include "framework/stats/EffectsSystem.h"
#include "games/road_duel/ScenePaths.h"
#include "games/road_duel/menu/RQHeroInfoPanel.h"
#include "games/road_duel/menu/RQHeroPicker.h"
#include "games/road_duel/menu/RQLevels.h"
#include "games/road_duel/menu/RQSearchingOpponentUI.h"
#include "widgets/skilltree/SkillTreeManager.h"

#include <stdexcept>

namespace RQ {

void RQMainMenu::OnWake() {
    ChooseLevel();
    // The opponent's IsPreparedLevelPhase compares the number of finished matches with this count.
    PreparedLevelCount = int(_first10LevelConfigs.size());
    InitHeroPickers();
    // After the pickers, whose picked hero would otherwise stand in the tutorial's level.
    if (_tutorialLevel && Store::GetInt(GameFTUECompletedKey) != 1)
        LevelToPlay = _tutorialLevel;
}

void RQMainMenu::ChooseLevel() {
    if (_first10LevelConfigs.empty())
        throw std::runtime_error("The road duel's menu has no prepared level");
    const int levelID = Store::GetInt(LevelIDKey);
    // With 10 prepared levels, IDs 0 to 9 take one of them, while 10 or a negative ID gets a
    // generated level.
    _chosenLevel = levelID >= 0 && levelID < int(_first10LevelConfigs.size()) ? _first10LevelConfigs[size_t(levelID)]
                                                                              : GenerateLevel();
    LevelToPlay = _chosenLevel;
}

std::shared_ptr<RQLevelConfig> RQMainMenu::GenerateLevel() const {
    const std::vector<std::string> files = RQLevels::GridFiles();
    if (files.empty() || _heroConfigs.size() < 2)
        throw std::runtime_error("A generated level needs a level file and two heroes");
    // The first prepared level serves as the template, which is why ChooseLevel refuses an empty
    // list before it calls this.
    auto level = std::make_shared<RQLevelConfig>(_first10LevelConfigs.front()->EmptyCopy());
    const std::string& file = files[size_t(Random::Range(0, int(files.size())))];
    Log::Info("The next match is played on {}", file);
    level->GridJSON = Content::ReadText(file);
    const int count = int(_heroConfigs.size());
    const int first = Random::Range(0, count);
    // Draws from one value fewer and steps over the first pick, so the two heroes differ and stay
    // equally likely. With 4 heroes and first = 1, a draw of 0 stays 0, 1 becomes 2 and 2 becomes
    // 3.
    int second = Random::Range(0, count - 1);
    if (second >= first)
        ++second;
    level->IntendedEnemyHeroConfig = _heroConfigs[size_t(first)];
    level->SubstituteEnemyHeroConfig = _heroConfigs[size_t(second)];
    level->PlayerHeroConfig = _heroConfigs.front();
    return level;
}

void RQMainMenu::InitHeroPickers() {
    HeroPickerButtons.clear();
    if (_heroPickerParent)
        for (RQHeroPicker* picker : _heroPickerParent->Object().GetAllInChildren<RQHeroPicker>(Search::IncludeInactive))
            HeroPickerButtons.emplace_back(*picker);
    for (const Ref<RQHeroPicker>& picker : HeroPickerButtons)
        picker->Init(*this);
    const auto isPicked = [](const Ref<RQHeroPicker>& picker) { return picker->IsStoredPicked(); };
    // Without a stored pick the first picker is unlocked and picked, so that the menu does not
    // open with no hero chosen.
    if (!HeroPickerButtons.empty() && std::none_of(HeroPickerButtons.begin(), HeroPickerButtons.end(), isPicked)) {
        HeroPickerButtons.front()->SetLocked(false);
        HeroPickerButtons.front()->SetPicked(true, true);
    }
}

void RQMainMenu::OnStart() {
    OnTabButtonClicked(0);
    if (!_skillTree)
        return;
    _skillTree->Setup();
    RefreshUpgradeArrow();
}

void RQMainMenu::RefreshUpgradeArrow() {
    const int next = _skillTree->GetNextUpgradeRequiredAmount();
    // Without the test for -1, any token amount from 0 up would pass the comparison below and
    // light the arrow.
    if (next == -1 || !_skillTreeUpgradeArrow)
        return;
    _skillTreeUpgradeArrow->SetActive(GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount() >= next);
}

void RQMainMenu::OnTabButtonClicked(int index) {
    for (std::size_t i = 0; i < _tabs.size(); ++i)
        if (_tabs[i])
            _tabs[i]->SetActive(int(i) == index);
    for (std::size_t i = 0; i < _tabButtons.size(); ++i)
        if (_tabButtons[i])
            _tabButtons[i]->SetInteractable(int(i) != index);
    for (std::size_t i = 0; i < _tabOpenLooks.size() && i < _tabClosedLooks.size(); ++i) {
        _tabOpenLooks[i]->SetActive(int(i) == index);
        _tabClosedLooks[i]->SetActive(int(i) != index);
    }
    // The arrow stays hidden after this visit, since RefreshUpgradeArrow runs only from OnStart.
    if (index == SkillTreeTab) {
        if (_skillTreeUpgradeArrow)
            _skillTreeUpgradeArrow->SetActive(false);
        OnPerkButtonClicked.Raise();
    }
    HapticsManager::PlayHaptic(HapticPreset::Selection);
}

void RQMainMenu::OnPlayButtonClicked() {
    _searchingUI->Init(*this);
}

void RQMainMenu::StartGame() {
    // Cleared first, so that effects added for an earlier match do not stack with the copies added
    // here.
    EffectsSystem::Clear(true);
    if (_skillTree)
        for (const Effect* effect : _skillTree->GetPurchasedEffects())
            EffectsSystem::AddEffect(std::make_shared<Effect>(*effect));
    HapticsManager::PlayHaptic(HapticPreset::Selection);
    Scenes::Load(ScenePaths::Game);
}

void RQMainMenu::SetPlayerTheme(RQTheme theme) {
    for (const auto& hero : _heroConfigs)
        if (hero->Theme == theme) {
            // Changes the chosen level, not LevelToPlay, so a tutorial level keeps its own hero. A
            // theme that no hero has leaves the level as it was.
            _chosenLevel->PlayerHeroConfig = hero;
            break;
        }
    if (_heroInfoPanel)
        _heroInfoPanel->RefreshInfoPanel(theme);
}

void RQMainMenu::DebugIncreaseLevelID() {
    // Takes effect when a menu next wakes, because the level is chosen only there.
    Store::SetInt(LevelIDKey, Store::GetInt(LevelIDKey) + 1);
}

} // namespace RQ
