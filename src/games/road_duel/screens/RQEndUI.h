#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQGridData.h"

#include <map>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace RQ {

/// The end of a match: names the result, swings the camera to the fallen hero, pays the level's tokens into the
/// wallet and moves on to the next level; its button leads back to the menu.
class RQEndUI : public Component {
public:
    Ref<Label> _title;
    Ref<RectTransform> _background;
    Ref<Image> _heroIcon;
    Ref<Transform> _content;
    Ref<Button> _returnButton;
    Ref<Label> _rewardAmount;
    /// From the fallen hero, mirrored in x after a defeat.
    Vec3 _cameraOffset{6.f, 18.f, -14.f};
    std::map<RQTheme, Sprite> _heroIcons;

    void Init(bool success);
    void Return();

protected:
    void OnDestroy() override;

private:
    void SwingCamera(bool success);
    void Pay(bool success);

    Tween _endUISequence;
};

} // namespace RQ
