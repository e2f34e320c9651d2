#pragma once

#include "games/kitbag/Namespaces.h"
#include "playtest/Stage.h"

namespace Playtest {

using namespace Kitbag;

/// The automatic player's only way of acting: looking, touching and waiting, at a person's pace.
class Hands {
public:
    explicit Hands(Stage& stage) : _stage(stage) {}

    /// False, and nothing is touched, when the object is hidden, covered or a dead button.
    bool Tap(ObjectRef object);
    /// The frontmost live button whose path ends so, if there is one.
    bool TapButton(std::string_view pathEnd);
    void TapAt(Vec2 point);
    /// Scrolls the list that the object is in until it shows.
    bool ScrollToAndTap(ObjectRef object);
    void Drag(const Target& from, const Target& to);

    bool CloseAdvert();
    /// Closes one popup or advert that asks for nothing but to be closed.
    bool DismissPopup();
    /// Taps where a tutorial's hand points, if one does. `isWanted` judges the button that the tap would reach.
    bool FollowTutorialHand(const std::function<bool(const SceneObject&)>& isWanted = {});

    void Wait(double seconds) { _stage.Wait(seconds); }
    /// Moves the device's clock, and gives the game a moment to notice.
    void LetTimePass(int minutes);
    /// Repeats the step, with a glance in between, until it answers true. Fails when that takes too long.
    void KeepTrying(std::string_view goal, const std::function<bool()>& step);

private:
    void Swipe(const Rect& view, float distance);

    Stage& _stage;
};

} // namespace Playtest
