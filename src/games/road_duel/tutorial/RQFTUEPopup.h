#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/Namespaces.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace RQ {

/// The tutorials' talking hero: a portrait that slides in with a speech bubble whose text is typed out. Each page
/// waits for a tap; a tap while the text is still typed only finishes it.
class RQFTUEPopup : public Component {
public:
    Ref<RectTransform> _heroIcon;
    Ref<Transform> _talkBubble;
    Ref<Label> _talkText;
    /// Covers the screen behind the popup and takes its touches, until a lesson needs the board.
    Ref<Image> Background;

    static constexpr float SecondsPerLetter = 0.05f;

    bool InitSequencePlaying() const { return _initSequencePlaying; }
    bool NextSequencePlaying() const { return _nextSequencePlaying; }
    bool IsTyping() const { return _initSequencePlaying || _nextSequencePlaying; }

    void Init(std::string text);
    void Next(std::string text);
    void CompleteInitSequence();
    void CompleteNextSequence();
    /// Shrinks the bubble, slides the hero away and destroys the popup.
    void Kill();

    /// Waits for a tap anywhere; one that comes while the text is typed finishes it and waits for another.
    static Routine TapThrough(Ref<RQFTUEPopup> popup);

protected:
    void OnDestroy() override;

private:
    void FinishInit();
    void FinishNext();

    Tween _popupSequence;
    Tween _nextTween;
    SoundHandle _initAudioSource;
    SoundHandle _nextAudioSource;
    Vec2 _heroInitialPosition{0.f};
    std::string _text;
    bool _initSequencePlaying = false;
    bool _nextSequencePlaying = false;
};

} // namespace RQ
