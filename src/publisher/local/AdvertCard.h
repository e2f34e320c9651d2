#pragma once

#include "engine/scene/Component.h"
#include "publisher/Services.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Publisher {

/// The full-screen placeholder for an advert. Closed before its countdown has run out, it counts as not watched.
class AdvertCard : public Component {
public:
    /// Longer than the time within which a game takes a second reward for a duplicate.
    static constexpr float CountdownSeconds = 3.f;

    static SceneObject& Open(SceneObject& parent, bool isRewarded, ResultCallback onClosed);

private:
    void OnFrame() override;
    void ShowCountdown();
    void Close();

    ResultCallback _onClosed;
    Ref<Label> _countdown;
    Ref<Image> _progress;
    Ref<SceneObject> _continueButton;
    float _secondsLeft = CountdownSeconds;
};

} // namespace Publisher
