#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"
#include "games/road_duel/match/RQLevelConfig.h"

#include <memory>

namespace Engine {
class Button;
}
namespace Drune {
class RQFTUEHand;
}

namespace RQ {

class RQFTUEPopup;
class RQSearchingOpponentUI;

/// A new player's welcome in the menu, which leads to the first match on the tutorial's level.
class RQFTUEMainMenu : public Component {
public:
    static constexpr const char* CompletedKey = "MainMenuFTUECompleted";

    Template<RQFTUEPopup> _popupTemplate;
    Template<RQFTUEHand> _handTemplate;
    Ref<RectTransform> _mainCanvas;
    Ref<Button> _playButton;
    Ref<RQSearchingOpponentUI> _searchingOpponentUI;
    std::shared_ptr<RQLevelConfig> _tutorialLevel;
    bool _disableFTUE = false;

protected:
    void OnStart() override;

private:
    Routine Play();

    bool _playButtonClicked = false;
};

} // namespace RQ
