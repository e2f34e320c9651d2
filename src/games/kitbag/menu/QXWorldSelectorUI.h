#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Kitbag {

class QXSmallChestManager;
class QXWorldUI;
struct QXWaveConfig;

/// The menu's list of worlds. Its statics carry the chosen world into the battle.
class QXWorldSelectorUI : public Component {
public:
    /// A copy of a configured world for each card.
    static inline std::vector<std::shared_ptr<QXWaveConfig>> WorldConfigsStatic;
    static inline std::shared_ptr<QXWaveConfig> CurrentWaveConfig;
    /// How many worlds are configured; later indexes repeat earlier worlds.
    static inline int InitialWorldCount = 0;

    /// The first world that repeats; the tutorial's never does.
    static constexpr int _loopStartIndex = 1;
    /// In pixels.
    float _minSwipeDistance = 100.f;
    Template<QXWorldUI> _worldUITemplate;
    /// One card wide.
    Ref<RectTransform> _worldUIParent;
    Ref<Button> _rightButton;
    Ref<Button> _leftButton;
    Ref<Image> _startButtonImage;
    Sprite _startButtonSprite;
    Sprite _restartButtonSprite;
    Color _restartButtonColor;
    Ref<QXSmallChestManager> _smallChestManager;

    static int LatestWorldUnlocked();
    /// Never lowers it.
    static void SetLatestWorldUnlocked(int index);
    static int CurrentWorldIndex();
    static void SetCurrentWorldIndex(int index);
    static bool ZelkovScenesUnlocked();
    static void SetZelkovScenesUnlocked(bool unlocked);

    /// Lists the configured worlds, and their repetitions up to one past the latest unlocked, and chooses the stored
    /// one.
    static void ListWorlds();

    /// Builds the cards, and starts the energy and the chests.
    void Init();
    void Swipe(bool right, bool instant);
    void SwipeTowardsWorldIndex(int index);
    void RefreshMainMenuElements();
    void ZelkovUnlockAllLevels() { StartRoutine(UnlockAll()); }
    Ref<QXSmallChestManager> SmallChestManager() const { return _smallChestManager; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static int LastCardIndex() { return int(WorldConfigsStatic.size()) - 1; }

    void AddCard(const QXWaveConfig& world);
    void SlideCards(bool right, bool instant);
    Routine UnlockAll();

    std::vector<Ref<QXWorldUI>> _worldUIs;
    int _currentSwipeIndex = 0;
    /// Nothing for a touch that began in the scene before.
    std::optional<Vec2> _startPos;
    Tween _swipeTween;
};

} // namespace Kitbag
