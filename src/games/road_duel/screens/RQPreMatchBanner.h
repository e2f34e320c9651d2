#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQGridData.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace RQ {

class RQPreMatchManager;

/// One side's versus banner: it slides in from its own side, and the player's calls back once it has arrived.
class RQPreMatchBanner : public Component {
public:
    Ref<RectTransform> _rect;
    Ref<Label> _winCountText;
    Ref<Label> _loseCountText;
    Ref<Label> _heroNameText;
    Ref<Image> _heroPortraitIcon;
    RQTeam _team = RQTeam::Player;

    RectTransform& Rect() const { return *_rect; }
    RQTeam Team() const { return _team; }

    void Init(RQPreMatchManager& manager, Action onComplete);

    /// The opponent's made-up count beside the player's own `count`: from 5 below (never below 0) to 4 above.
    static int MadeUpCount(int count);

private:
    void ShowRecord();

    Ref<RQPreMatchManager> _preMatchManager;
    Tween _slide;
};

} // namespace RQ
