/*
 * Runs the first level's lesson as one coroutine that shows an overlay, waits for a flag, tidies
 * up and goes on. The flags are set from outside the coroutine, by the overlays' buttons and by
 * the events of the Play button, the hook and the game manager. Time scale and input are global
 * state that the steps switch off and on again, so each way out of the lesson has to consider
 * them. The end of the level stops the coroutine at whatever step it has reached.
 */
#include "games/fishing/tutorial/FTUEGame.h"

#include "engine/physics/Collider.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/fishing/hook/Hook.h"
#include "games/fishing/run/GameManager.h"
#include "games/fishing/viking/PlayerViking.h"

namespace _Fishing {
namespace {

constexpr const char* CompletedKey = "FTUEGameCompleted";

void Show(const Ref<SceneObject>& overlay, bool shown) {
    if (overlay)
        overlay->SetActive(shown);
}

} // namespace

bool FTUEGame::Completed() {
    return Store::GetInt(CompletedKey, 0) == 1;
}

void FTUEGame::OnStart() {
    _routine = StartRoutine(Run());
}

// The time scale and the static events outlive this component. Without this, a scene closed under
// an overlay would leave the game frozen and the events with a listener that is gone.
void FTUEGame::OnDestroy() {
    Time::SetScale(1.f);
    Hook::OnHookReset.Unsubscribe(this, &FTUEGame::OnHookReset);
    GameManager::OnWaveFinished.Unsubscribe(this, &FTUEGame::OnWaveFinished);
    GameManager::OnLevelFinished.Unsubscribe(this, &FTUEGame::OnLevelFinished);
    if (PlayButton)
        PlayButton->OnClick.Unsubscribe(this, &FTUEGame::OnPlayClicked);
    KillAnimations();
}

void FTUEGame::OnPlayClicked() {
    _playClicked = true;
    PlayButton->OnClick.Unsubscribe(this, &FTUEGame::OnPlayClicked);
}

void FTUEGame::OnHookReset() {
    _hookReset = true;
    Hook::OnHookReset.Unsubscribe(this, &FTUEGame::OnHookReset);
}

void FTUEGame::OnWaveFinished(bool) {
    _firstWaveFinishClicked = true;
    GameManager::OnWaveFinished.Unsubscribe(this, &FTUEGame::OnWaveFinished);
}

void FTUEGame::OnLevelFinished(bool) {
    Store::SetInt(CompletedKey, 1);
    GameManager::OnLevelFinished.Unsubscribe(this, &FTUEGame::OnLevelFinished);
    // A level that ends mid-lesson, lost say, must not be frozen under an overlay or get its input back.
    _routine.Stop();
    KillAnimations();
    for (const Ref<SceneObject>& overlay : {TapToReleaseUI, SwipeToMoveUI, CollectFishboneUI, UpgradeFoodUI})
        Show(overlay, false);
    if (PlayButton)
        PlayButton->SetInteractable(true);
    Time::SetScale(1.f);
}

// The flags only ever go from false to true, so the steps run through once for each component.
Routine FTUEGame::Run() {
    if (Completed())
        co_return;
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<Hook> hook = manager->Hook;
    PlayButton->OnClick.Subscribe(this, &FTUEGame::OnPlayClicked);
    // Subscribed before the first wait, so that a level ending during any later step can stop the
    // routine.
    GameManager::OnLevelFinished.Subscribe(this, &FTUEGame::OnLevelFinished);
    co_await Until([this] { return _playClicked; });

    Time::SetScale(0.f);
    // Input stays off from here until the steering step is confirmed, which covers the whole fast
    // drop.
    GameManager::InputEnabled = false;
    Show(TapToReleaseUI, true);
    StartHandAnimation();
    co_await Until([this] { return _tapToReleaseClicked; });

    _clickSequence.Kill();
    Show(TapToReleaseUI, false);
    Time::SetScale(1.f);
    // Sent down fast and blind: nothing is caught on the way down.
    hook->IsMoving = true;
    hook->CurrentDownSpeed = 4.f * hook->DownSpeed;
    hook->_collider->SetEnabled(false);
    // Depth is measured as negative y: with a maximum depth of 20 the wait ends at y -17, 85% of
    // the way down.
    co_await Until([hook] { return !hook || hook->Object().Position().y <= hook->MaxDepthValue() * -0.85f; });

    Time::SetScale(0.f);
    Show(SwipeToMoveUI, true);
    StartSwipeAnimation();
    co_await Until([this] { return _swipeToMoveClicked; });

    _swipeSequence.Kill();
    Time::SetScale(1.f);
    hook->_collider->SetEnabled(true);
    GameManager::InputEnabled = true;
    Show(SwipeToMoveUI, false);
    // Subscribed only now, so that just a reset after the player has begun to steer moves the
    // lesson on.
    Hook::OnHookReset.Subscribe(this, &FTUEGame::OnHookReset);
    co_await Until([this] { return _hookReset; });

    // Play and input are locked during the pause, so that no new throw starts before the overlay
    // appears.
    PlayButton->SetInteractable(false);
    GameManager::InputEnabled = false;
    co_await Seconds(2.f);

    Time::SetScale(0.f);
    Show(CollectFishboneUI, true);
    if (FakeAmmoCount)
        FakeAmmoCount->SetText(std::to_string(int(PlayerViking::AmmoCount())));
    co_await Until([this] { return _collectFishboneClicked; });

    PlayButton->SetInteractable(true);
    Time::SetScale(1.f);
    // Input comes back at once only when the Play button is hidden or disabled; while it can be
    // seen and is enabled, input stays off.
    GameManager::InputEnabled = !(PlayButton->Object().IsActive() && PlayButton->IsEnabled());
    Show(CollectFishboneUI, false);
    GameManager::OnWaveFinished.Subscribe(this, &FTUEGame::OnWaveFinished);
    co_await Until([this] { return _firstWaveFinishClicked; });

    // UpgradeCard::RefreshUI does nothing while the hook moves, so the upgrades are explained only
    // after it has stopped.
    co_await Until([hook] { return !hook || !hook->IsMoving; });
    PlayButton->SetInteractable(false);
    co_await Seconds(2.f);

    PlayButton->SetInteractable(true);
    // Time is not stopped under this overlay, unlike the ones before it.
    Show(UpgradeFoodUI, true);
    co_await Until([this] { return _upgradeFoodClicked; });
    Show(UpgradeFoodUI, false);
}

void FTUEGame::StartHandAnimation() {
    if (!TapToReleaseHand || HandSprites.empty())
        return;
    // The counter is shared with the callback, which needs it for as long as the sequence loops.
    auto frame = std::make_shared<int>(0);
    const auto next = [this, frame] {
        *frame = (*frame + 1) % int(HandSprites.size());
        TapToReleaseHand->SetSprite(HandSprites[std::size_t(*frame)]);
    };
    TapToReleaseHand->SetSprite(HandSprites.front());
    _clickSequence = Sequence(this).Wait(0.1f).Call(next);
    _clickSequence.Forever();
    // Real time keeps the hand moving while the time scale is 0.
    _clickSequence.RealTime();
}

void FTUEGame::StartSwipeAnimation() {
    if (!SwipeHand || !SwipeHandTarget)
        return;
    // Read before the first move, so that the second leg leads back here; a round takes two
    // seconds.
    const Vec2 start = SwipeHand->AnchoredPosition();
    _swipeSequence = Sequence(this)
                         .Append(AnchoredMoveTo(*SwipeHand, SwipeHandTarget->AnchoredPosition(), 1.f))
                         .Append(AnchoredMoveTo(*SwipeHand, start, 1.f));
    _swipeSequence.Forever();
    _swipeSequence.RealTime();
}

void FTUEGame::KillAnimations() {
    _clickSequence.Kill();
    _swipeSequence.Kill();
}

} // namespace _Fishing
