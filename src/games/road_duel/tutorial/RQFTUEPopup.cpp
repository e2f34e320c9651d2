/*
 * Runs the talking popup as two animations: Init slides the portrait in, opens the bubble and
 * types the first page, while Next only types a new text. Each has a playing flag that goes up
 * before its tween starts and comes down in its Finish method, which writes the end state
 * outright. TapThrough reads the flags to tell whether a tap completes the typing or turns the
 * page.
 */
#include "games/road_duel/tutorial/RQFTUEPopup.h"

#include "engine/core/Input.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/feedback/SoundManager.h"

namespace RQ {
namespace {

constexpr float SlideSeconds = 0.5f;
constexpr float BubbleSeconds = 0.4f;
// Equals SlideSeconds plus BubbleSeconds (0.5 + 0.4), so the voice starts with the first typed
// letter; change the three together.
constexpr float TalkDelay = 0.9f;

float ScreenWidth(const SceneObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas ? canvas->GetRect().Size().x : Canvas::DefaultReferenceSize.x;
}

// A text of 40 bytes takes 40 x 0.05 = 2 seconds. The size counts bytes, so letters outside ASCII
// add more than one step each.
float TypingSeconds(const std::string& text) {
    return float(text.size()) * RQFTUEPopup::SecondsPerLetter;
}

} // namespace

void RQFTUEPopup::Init(std::string text) {
    _text = std::move(text);
    // The resting place has to be read before the icon is moved off screen, since the slide and
    // FinishInit both return to it.
    _heroInitialPosition = _heroIcon->AnchoredPosition();
    _heroIcon->SetAnchoredPosition(_heroInitialPosition + Vec2(2.f * ScreenWidth(Object()), 0.f));
    _talkText->SetText("");
    _initAudioSource = SoundManager::PlayClip("FTUETalk", {.volume = 0.5f, .delay = TalkDelay});
    _initSequencePlaying = true;
    _popupSequence = Sequence(this)
                         .Append(AnchoredMoveTo(_heroIcon, _heroInitialPosition, SlideSeconds).With(Ease::OutBack))
                         .Append(ScaleTo(_talkBubble, 1.f, BubbleSeconds).From(Vec3(0.f)).With(Ease::OutBack))
                         .Append(TypeText(_talkText, _text, TypingSeconds(_text)).With(Ease::Linear))
                         .RealTime()
                         .OnComplete([this] { FinishInit(); });
}

void RQFTUEPopup::FinishInit() {
    _heroIcon->SetAnchoredPosition(_heroInitialPosition);
    _talkBubble->SetLocalScale(1.f);
    _talkText->SetText(_text);
    _initSequencePlaying = false;
    _initAudioSource.Stop();
}

void RQFTUEPopup::Next(std::string text) {
    // An unfinished entrance is brought to its end first; otherwise its sequence would go on
    // typing the old page over the new one.
    if (_initSequencePlaying)
        CompleteInitSequence();
    _nextTween.Kill();
    _text = std::move(text);
    _nextAudioSource = SoundManager::PlayClip("FTUETalk", {.volume = 0.5f});
    _nextSequencePlaying = true;
    _talkText->SetText("");
    _nextTween = TypeText(_talkText, _text, TypingSeconds(_text)).With(Ease::Linear).RealTime().OnComplete([this] {
        FinishNext();
    });
}

void RQFTUEPopup::FinishNext() {
    _talkText->SetText(_text);
    _nextSequencePlaying = false;
    _nextAudioSource.Stop();
}

void RQFTUEPopup::CompleteInitSequence() {
    _popupSequence.Complete();
    // The flag is still up only if completing the sequence did not run its callback, so the end
    // state is applied once either way.
    if (_initSequencePlaying)
        FinishInit();
}

void RQFTUEPopup::CompleteNextSequence() {
    _nextTween.Complete();
    if (_nextSequencePlaying)
        FinishNext();
}

void RQFTUEPopup::Kill() {
    _popupSequence.Kill();
    _nextTween.Kill();
    _initAudioSource.Stop();
    _nextAudioSource.Stop();
    const Vec2 away = _heroIcon->AnchoredPosition() + Vec2(2.f * ScreenWidth(Object()), 0.f);
    _popupSequence = Sequence(this)
                         .Append(ScaleTo(_talkBubble, 0.f, BubbleSeconds).With(Ease::Linear))
                         .Append(AnchoredMoveTo(_heroIcon, away, SlideSeconds).With(Ease::Linear))
                         .RealTime()
                         .OnComplete([this] { Destroy(Object()); });
}

Routine RQFTUEPopup::TapThrough(Ref<RQFTUEPopup> popup) {
    // Not the tap that brought the page.
    co_await NextFrame();
    co_await Until([] { return Input::PointerWentDown(); });
    // The popup can be destroyed during the wait, hence the Ref and this test before it is
    // touched.
    if (!popup || !popup->IsTyping())
        co_return;
    popup->CompleteInitSequence();
    popup->CompleteNextSequence();
    // Lets the frame of the finishing tap pass, or the same press would also satisfy the next wait
    // and skip the page.
    co_await NextFrame();
    co_await Until([] { return Input::PointerWentDown(); });
}

void RQFTUEPopup::OnDestroy() {
    _popupSequence.Kill();
    _nextTween.Kill();
    _initAudioSource.Stop();
    _nextAudioSource.Stop();
}

} // namespace RQ
