#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/Namespaces.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace RQ {

class RQMainMenu;

/// The short search for an opponent before each match: a turning throbber and a ticking timer, then the match.
/// Hiding it (the cancel button's job) calls the search off.
class RQSearchingOpponentUI : public Component {
public:
    Ref<Transform> _throbber;
    Ref<Label> _timerText;
    Ref<Label> _wonAmountText;
    Ref<Label> _lostAmountText;
    Ref<Button> _cancelButton;
    /// Whole seconds.
    int _waitTime = 3;
    int _waitTimeVariance = 1;

    void Init(RQMainMenu& menu);
    void DisableCancelButtonFTUE();

    /// The timer's text after that many seconds.
    static std::string TimerText(int seconds);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    Tween _throbberTween;
    Tween _searchingSequence;
    Tween _timerSequence;
    Ref<RQMainMenu> _mainMenu;
    SoundHandle _audioSource;
    int _seconds = 0;
};

} // namespace RQ
