/*
 * Runs the main menu from loading to the start of a run. `OnStart` fills the banner and plays the
 * loading screen, whose completion starts the fade that uncovers the menu. The tab buttons all
 * lead to `Open`, which moves the panels and swaps the button pairs. The run begins through the
 * manager's `Init`, either from the start button or at once when the tutorial is active.
 */
#include "games/gate_run/menu/VJMainMenu.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"

namespace VJ {
namespace {

constexpr float FadeSeconds = 1.f;
constexpr float CoveredFade = -0.05f;

void PlayClick() {
    SoundManager::PlayClip("Click", {.volume = 0.5f});
    HapticsManager::PlayHaptic(HapticPreset::LightImpact);
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would never end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// Valid once the panels' own `OnStart` has recorded their positions.
float VJMainMenu::GetInitialPos(VJMainMenuContentType type) const {
    switch (type) {
    case VJMainMenuContentType::Battle: return BattleContent->InitialPos;
    case VJMainMenuContentType::Chest: return ChestContent->InitialPos;
    case VJMainMenuContentType::Skills: return SkillsContent->InitialPos;
    default: return 0.f;
    }
}

void VJMainMenu::OnStart() {
    ActiveContent = BattleContent;
    const Ref<VJGameManager> game = VJGameManager::Instance();
    if (game)
        _bannerTitle->SetText(game->LevelConfig().WorldName);
    _bannerInfo->SetText(ReplaceAll(_bannerInfo->Text(), "{X}", ToText(VJGameManager::MaxReachedStage() + 1)));
    LoadingScreen->Load().OnComplete([this] { FadeIn(); });
    if (game && VJFTUEManager::IsActiveInScene())
        game->Init();
}

void VJMainMenu::FadeIn() {
    Material& fade = _mainMenuFade->OwnMaterial();
    // The tween has no start value of its own, so the covered state must be set before it begins.
    fade.SetFloat("_FadeAmount", CoveredFade);
    _fadeTween = MaterialFloatTo(fade, "_FadeAmount", 1.f, FadeSeconds).With(Ease::InSine).OwnedBy(this);
}

void VJMainMenu::Open(VJMainMenuContentType type) {
    // The three arrays keep the same tab order, so one index reaches a panel and both of its
    // button states.
    const std::array<Ref<VJMainMenuContent>, 3> contents{BattleContent, ChestContent, SkillsContent};
    const std::array<Ref<SceneObject>, 3> opened{BattleBottomButton_Open, ChestBottomButton_Open,
                                                 SkillsBottomButton_Open};
    const std::array<Ref<SceneObject>, 3> closed{BattleBottomButton_Closed, ChestBottomButton_Closed,
                                                 SkillsBottomButton_Closed};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const bool isChosen = contents[i]->Type == type;
        // The tab already open is not skipped: its panel is blocked again until its slide to the
        // middle ends.
        isChosen ? contents[i]->GoMiddle() : contents[i]->Return();
        opened[i]->SetActive(isChosen);
        closed[i]->SetActive(!isChosen);
    }
    PlayClick();
}

void VJMainMenu::OnStartButtonClicked() {
    if (const Ref<VJGameManager> game = VJGameManager::Instance())
        game->Init();
    PlayClick();
}

} // namespace VJ
