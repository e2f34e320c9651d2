#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/gate_run/menu/VJMainMenuContent.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace VJ {

class VJLoadingScreen;

/// The menu that the scene opens on: three tabs, a banner with the world and the furthest gate, and the start button.
class VJMainMenu : public Component {
public:
    Ref<VJMainMenuContent> BattleContent;
    Ref<VJMainMenuContent> ChestContent;
    Ref<VJMainMenuContent> SkillsContent;
    Ref<SceneObject> BattleBottomButton_Open;
    Ref<SceneObject> BattleBottomButton_Closed;
    Ref<SceneObject> ChestBottomButton_Open;
    Ref<SceneObject> ChestBottomButton_Closed;
    Ref<SceneObject> SkillsBottomButton_Open;
    Ref<SceneObject> SkillsBottomButton_Closed;
    Ref<RectTransform> MainMenuCanvas;
    /// Covers the menu while its "_FadeAmount" is below 1.
    Ref<Image> _mainMenuFade;
    Ref<Label> _bannerTitle;
    /// Its text's "{X}" becomes the furthest gate.
    Ref<Label> _bannerInfo;
    Ref<VJLoadingScreen> LoadingScreen;
    Ref<VJMainMenuContent> ActiveContent;

    float GetInitialPos(VJMainMenuContentType type) const;

    void OnBattleButtonClicked() { Open(VJMainMenuContentType::Battle); }
    void OnChestButtonClicked() { Open(VJMainMenuContentType::Chest); }
    void OnSkillsButtonClicked() { Open(VJMainMenuContentType::Skills); }
    void OnStartButtonClicked();

protected:
    /// After the tutorials, before the run.
    int ExecutionOrder() const override { return -150; }
    void OnStart() override;

private:
    void Open(VJMainMenuContentType type);
    void FadeIn();

    Tween _fadeTween;
};

} // namespace VJ
