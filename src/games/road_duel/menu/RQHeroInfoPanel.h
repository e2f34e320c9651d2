#pragma once

#include "engine/scene/Component.h"
#include "games/road_duel/menu/RQLevels.h"

namespace Engine {
class Label;
}

namespace RQ {

/// A line about the picked hero, one of several at random.
class RQHeroInfoPanel : public Component {
public:
    Ref<Label> _infoText;
    Ref<Label> _nameText;
    std::vector<RQHeroInfo> _heroInfos;

    void RefreshInfoPanel(RQTheme theme);
};

} // namespace RQ
