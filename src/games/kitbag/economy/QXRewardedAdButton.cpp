/*
 * Mirrors the rewarded-video availability of the publisher's service in the button's fade.
 * Activate subscribes to two service events and sets the fade from the present state; from then on
 * both events end in ToggleFade, until Deactivate drops the subscriptions.
 */
#include "games/kitbag/economy/QXRewardedAdButton.h"

#include "engine/core/Format.h"
#include "publisher/Services.h"

namespace Kitbag {
using Publisher::Services;

void QXRewardedAdButton::Activate() {
    Log::Info("[RV Button] Activated");
    // Activate is public and also runs from OnStart, so older subscriptions go first; a second
    // call then leaves one for each event.
    Unsubscribe();
    Services::Current().RewardedVideoLoaded.Subscribe(this, &QXRewardedAdButton::OnRewardedVideoLoaded);
    Services::Current().RewardedVideoNotAvailable.Subscribe(this, &QXRewardedAdButton::OnRewardedVideoNotAvailable);
    // Asks for the present state, because the handlers run only at the next event.
    ToggleFade(!Services::Current().IsRewardedVideoAvailable());
}

void QXRewardedAdButton::Deactivate(bool dispose) {
    Log::Info("[RV Button] Deactivated");
    Unsubscribe();
    // OnDestroy passes true, so teardown leaves the fade and the extra elements untouched.
    if (!dispose)
        ToggleFade(false);
}

void QXRewardedAdButton::Unsubscribe() {
    Services::Current().RewardedVideoLoaded.Unsubscribe(this);
    Services::Current().RewardedVideoNotAvailable.Unsubscribe(this);
}

void QXRewardedAdButton::OnRewardedVideoLoaded(bool success) {
    Log::Info("[RV Button] Rewarded video availability changed {}", ToText(success));
    ToggleFade(!success);
}

void QXRewardedAdButton::OnRewardedVideoNotAvailable() {
    Log::Info("[RV Button] Rewarded video not available.");
    ToggleFade(true);
}

void QXRewardedAdButton::ToggleFade(bool isFaded) {
    Log::Info("[RV Button] Toggle Fade {}", ToText(isFaded));
    _buttonFade->SetActive(isFaded);
    for (const Ref<SceneObject>& element : _extraElementsToToggle)
        element->SetActive(!isFaded);
}

} // namespace Kitbag
