#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace _Fishing {

/// The first level's lesson: Play, a tap to drop the hook, a swipe to steer, the catch coming ashore, the ammunition
/// counter, the first wave and the upgrades. Each step freezes the game under an overlay until its button is tapped.
/// It counts as done once a level has ended, won or lost.
class FTUEGame : public Component {
public:
    Ref<SceneObject> TapToReleaseUI;
    Ref<Image> TapToReleaseHand;
    Ref<SceneObject> SwipeToMoveUI;
    Ref<RectTransform> SwipeHand;
    Ref<RectTransform> SwipeHandTarget;
    Ref<SceneObject> CollectFishboneUI;
    Ref<Label> FakeAmmoCount;
    Ref<SceneObject> UpgradeFoodUI;
    Ref<Button> PlayButton;
    std::vector<Sprite> HandSprites;

    /// "FTUEGameCompleted": done only when it holds 1.
    static bool Completed();

    void OnPlayClicked();
    void OnHookReset();
    void OnWaveFinished(bool isLastWave);
    void OnLevelFinished(bool success);
    void OnTapToReleaseTap() { _tapToReleaseClicked = true; }
    void OnSwipeToMoveTap() { _swipeToMoveClicked = true; }
    void OnCollectFishboneTap() { _collectFishboneClicked = true; }
    void OnUpgradeFoodTap() { _upgradeFoodClicked = true; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Run();
    void StartHandAnimation();
    void StartSwipeAnimation();
    void KillAnimations();

    bool _playClicked = false;
    bool _tapToReleaseClicked = false;
    bool _swipeToMoveClicked = false;
    bool _hookReset = false;
    bool _collectFishboneClicked = false;
    bool _firstWaveFinishClicked = false;
    bool _upgradeFoodClicked = false;
    Sequence _clickSequence;
    Sequence _swipeSequence;
    RoutineHandle _routine;
};

} // namespace _Fishing
