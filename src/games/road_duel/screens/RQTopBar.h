#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQGridData.h"

#include <map>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace RQ {

/// Both heroes' portraits and health during a match, and a red bar for the opponent's share of the health left,
/// which grows as the player falls behind.
class RQTopBar : public Component {
public:
    Ref<Image> _playerHeroPortrait;
    Ref<Image> _enemyHeroPortrait;
    Ref<Label> _playerHealthText;
    Ref<Label> _enemyHealthText;
    Ref<RectTransform> _redBar;
    std::map<RQTheme, Sprite> _heroPortraits;

    void Init();
    void Refresh();

    /// How wide the red bar is over a parent that wide: never under 100 while both heroes live.
    static float RedBarWidth(float parentWidth, float playerHealth, float enemyHealth);

protected:
    void OnDestroy() override;

private:
    float _parentRectWidth = 0.f;
};

} // namespace RQ
