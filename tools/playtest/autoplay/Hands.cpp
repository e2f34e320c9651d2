/*
 * Turns wishes such as pressing a button or reaching an entry of a list into touches of the
 * Stage's pointer, with a wait after each so that the game can react before the next look. Tap
 * refuses what a finger could not reach, and the searches for buttons build on it. Callers wrap
 * their work in KeepTrying, passing a step that looks, acts and tells whether the goal is met.
 */
#include "playtest/autoplay/Hands.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "framework/feedback/RQFTUEHand.h"
#include "playtest/Sight.h"

namespace Playtest {

namespace {

/// Long enough for a popup to open, a tab to slide in or the board to close its gaps.
constexpr double PauseSeconds = 0.6;
constexpr double GlanceSeconds = 0.25;
// With a glance of 0.25 seconds after each try this makes 60 seconds of waiting, besides the time
// that the steps themselves take.
constexpr int MostTries = 240;
constexpr int MostSwipes = 30;
/// From the middle of a list, as a share of its height. What lies within it needs no scrolling.
constexpr float SwipeReach = 0.45f;

constexpr std::string_view AdvertButton = "AdvertCard/Panel/Continue";
// In order of preference: DismissPopup looks for the first of these among all live buttons before
// it turns to the second.
constexpr std::string_view DismissingButtons[] = {AdvertButton,     "Panel/Close",    "PlayWithAdsButton",
                                                  "NoThanksButton", "YesButton",      "ResumeButton",
                                                  "CollectButton",  "ContinueButton", "CloseButton"};

bool IsReachable(SceneObject& object) {
    const Button* button = object.Get<Button>();
    return Sight::TouchPoint(object) && !Sight::IsCovered(object) && (!button || button->IsLive());
}

} // namespace

bool Hands::Tap(ObjectRef object) {
    if (!object || !IsReachable(*object))
        return false;
    TapAt(Target::Of(*object).Point);
    return true;
}

bool Hands::TapButton(std::string_view pathEnd) {
    const std::vector<SceneObject*> objects = Sight::ObjectsAt(pathEnd);
    // Later objects are tried first, and one that cannot be tapped passes the turn to the one
    // before it.
    return std::any_of(objects.rbegin(), objects.rend(), [this](SceneObject* object) { return Tap(*object); });
}

void Hands::TapAt(Vec2 point) {
    _stage.Pointer.Tap({point});
    Wait(PauseSeconds);
}

bool Hands::ScrollToAndTap(ObjectRef object) {
    const ScrollView* list = object->GetInParents<ScrollView>();
    // An object outside any list has no view, so the loop is skipped and this is a plain Tap.
    const std::optional<Rect> view = list ? Ui::VisibleRect(list->View().Object()) : std::nullopt;
    for (int swipes = 0; view && object && swipes < MostSwipes; ++swipes) {
        const float reach = view->Size().y * SwipeReach;
        // In a view 1000 high the reach is 450. An object 700 below the middle gets a swipe of
        // 450, which leaves it 250 below, and the next round stops there.
        const float distance = view->Center().y - object->Position().y;
        if (std::abs(distance) <= reach)
            break;
        Swipe(*view, std::clamp(distance, -reach, reach));
    }
    return Tap(object);
}

/// The finger rests before it lifts, so that the list does not glide on.
void Hands::Swipe(const Rect& view, float distance) {
    _stage.Pointer.Press({view.Center()});
    _stage.Pointer.Move({view.Center() + Vec2(0.f, distance)});
    Wait(PauseSeconds);
    _stage.Pointer.Release();
    Wait(GlanceSeconds);
}

void Hands::Drag(const Target& from, const Target& to) {
    _stage.Pointer.Drag(from, to);
    Wait(PauseSeconds);
}

bool Hands::CloseAdvert() {
    return TapButton(AdvertButton);
}

bool Hands::DismissPopup() {
    const std::vector<Button*> buttons = Ui::LiveButtons();
    for (const std::string_view pathEnd : DismissingButtons)
        for (const Button* button : buttons)
            if (pathEnd.ends_with(button->Object().Name()) && PathEndsWith(button->Object().Path(), pathEnd))
                return Tap(button->Object());
    return false;
}

bool Hands::FollowTutorialHand(const std::function<bool(const SceneObject&)>& isWanted) {
    for (const RQFTUEHand* hand : Scenes::FindAll<RQFTUEHand>()) {
        const Vec2 point(hand->Object().Position());
        const SceneObject* target = Sight::Screen().Contains(point) ? Ui::PressTargetAt(point) : nullptr;
        const Button* button = target ? target->Get<Button>() : nullptr;
        if (button && button->IsLive() && (!isWanted || isWanted(*target))) {
            TapAt(point);
            return true;
        }
    }
    return false;
}

void Hands::LetTimePass(int minutes) {
    _stage.SetClock(_stage.Clock() + minutes * 60'000);
    Wait(1.0);
}

void Hands::KeepTrying(std::string_view goal, const std::function<bool()>& step) {
    for (int tries = 0; !step(); ++tries) {
        if (tries == MostTries)
            Fail("autoplay is stuck: it cannot {}", goal);
        Wait(GlanceSeconds);
    }
}

} // namespace Playtest
