#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace _Fishing {

/// One level's button on the menu.
struct LevelButton {
    Ref<Engine::Button> Button;
    Ref<Image> Picture;
    Ref<Label> Footer;
};

/// The level list: the levels up to the last unlocked one can be played, the others show a lock. Choosing one stores
/// it as the selection and opens the level.
class FishingMenu : public Component {
public:
    std::vector<LevelButton> Levels;

    /// Nothing happens for a level that is still locked.
    void Play(int levelIndex);
    void Refresh();

protected:
    void OnStart() override;
};

} // namespace _Fishing
