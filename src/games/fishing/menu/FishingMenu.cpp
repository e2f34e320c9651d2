/*
 * Shows each level as open or locked by the last unlocked index, and starts a chosen level by
 * storing its index before the game scene is loaded.
 */
#include "games/fishing/menu/FishingMenu.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/feedback/SoundManager.h"
#include "games/fishing/ScenePaths.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/run/GameManager.h"

namespace _Fishing {

void FishingMenu::OnStart() {
    Refresh();
}

void FishingMenu::Refresh() {
    const int unlocked = GameManager::LastUnlockedLevelIndex();
    for (int i = 0; i < int(Levels.size()); ++i) {
        const LevelButton& level = Levels[std::size_t(i)];
        // The unlocked index itself counts as open: with 2, the levels 0, 1 and 2 can be played.
        const bool open = i <= unlocked;
        level.Button->SetInteractable(open);
        level.Picture->SetSprite(open ? "fishing/art/menu/level" : "fishing/art/menu/level-locked");
        const int waves = LevelConfig::At(i).WaveCount();
        level.Footer->SetText(open ? fmt::format("{} waves", waves) : "Locked");
    }
}

void FishingMenu::Play(int levelIndex) {
    // Checks the lock again, so a call that does not come from an enabled button cannot open a
    // locked level.
    if (levelIndex < 0 || levelIndex >= int(Levels.size()) || levelIndex > GameManager::LastUnlockedLevelIndex())
        return;
    GameManager::SetSelectedLevelIndex(levelIndex);
    SoundManager::PlayClip("Play");
    Scenes::Load(ScenePaths::Game);
}

} // namespace _Fishing
