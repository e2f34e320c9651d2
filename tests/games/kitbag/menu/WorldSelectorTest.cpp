/*
 * Covers the card strip of the world selector: how the endless list of worlds is built, which card
 * a swipe lands on, and what unlocking everything rebuilds. The list and the current index are
 * static and backed by preferences, so tests set them before OpenMenu and then compare the index,
 * the chosen config and the position of the card.
 */
#include "engine/core/Input.h"
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {
namespace {

using Selector = QXWorldSelectorUI;

class WorldSelectorTest : public MenuTest {
protected:
    static int ConfiguredCount() { return int(Tables::Worlds().size()); }
    static Selector& Worlds() { return *Menu().WorldSelectorUI; }

    static bool IsCentred(int card) {
        const float x = Worlds()._worldUIParent->Child(card).Position().x;
        return std::abs(x - Menu().MainMenuCanvas->Position().x) < 0.5f;
    }

    // Press and release are queued together, and the three frames after them let the input be
    // handled before the caller checks the index.
    void Slide(Vec2 from, float pixels) {
        Input::QueuePointerDown(from);
        Input::QueuePointerUp(from + Vec2(pixels, 0.f));
        RunFrames(3);
    }
};

TEST_F(WorldSelectorTest, EachLapRepeatsAllButTheFirstWorldWithOneMorePlus) {
    const int count = ConfiguredCount();
    // The first lap has count cards and the later ones count - 1, as they skip world 0. With 10
    // worlds the second lap is cards 10 to 18, so secondLap is 19, the first card of the third
    // lap. The list ends one card past the latest unlocked world, hence 20 entries.
    const int secondLap = 2 * count - 1;
    Selector::SetLatestWorldUnlocked(secondLap - 1);
    Selector::ListWorlds();
    ASSERT_EQ(int(Selector::WorldConfigsStatic.size()), secondLap + 1);

    const struct {
        int Card, Original, Laps;
    } cases[] = {{count - 1, count - 1, 0}, {count, 1, 1}, {secondLap - 1, count - 1, 1}, {secondLap, 1, 2}};
    for (const auto& [card, original, laps] : cases) {
        const QXWaveConfig& world = *Selector::WorldConfigsStatic[card];
        EXPECT_EQ(world.WorldName, Tables::Worlds()[original].WorldName + std::string(laps, '+'));
        EXPECT_EQ(world.LoopCount, laps);
        EXPECT_EQ(world.StaticIndex, card);
    }
}

TEST_F(WorldSelectorTest, AStoredWorldOutsideTheListIsClamped) {
    for (const auto& [stored, shown] : {std::pair(-4, 0), std::pair(500, ConfiguredCount() - 1)}) {
        Selector::SetCurrentWorldIndex(stored);
        OpenMenu();
        EXPECT_EQ(Selector::CurrentWorldIndex(), shown);
        EXPECT_EQ(Selector::CurrentWaveConfig->StaticIndex, shown);
        EXPECT_TRUE(IsCentred(shown));
    }
}

TEST_F(WorldSelectorTest, QuickSwipesEndOnAWholeCardAndStopAtTheEnds) {
    OpenMenu();
    Worlds().Swipe(false, false);
    EXPECT_FALSE(Prefs::HasKey("CurrentWorldIndex"));
    // Two swipes more than there are cards, each only three frames after the last, so that the
    // strip is pushed past its end while still moving.
    for (int i = 0; i < ConfiguredCount() + 2; ++i) {
        Worlds().Swipe(true, false);
        RunFrames(3);
    }
    RunSeconds(0.3f);
    EXPECT_EQ(Selector::CurrentWorldIndex(), ConfiguredCount() - 1);
    EXPECT_TRUE(IsCentred(ConfiguredCount() - 1));
}

TEST_F(WorldSelectorTest, OnlyALongSwipeOnTheBattleTabCounts) {
    OpenMenu();
    const Vec2 middle = Worlds().Object().Position();
    Slide(middle, -99.f);
    EXPECT_EQ(Selector::CurrentWorldIndex(), 0);
    Slide(middle, -100.f);
    EXPECT_EQ(Selector::CurrentWorldIndex(), 1);
    Menu().OnShopButtonClicked();
    // On the battle tab this slide would lead back to card 0.
    Slide(middle, 200.f);
    EXPECT_EQ(Selector::CurrentWorldIndex(), 1);
}

TEST_F(WorldSelectorTest, SlidingAlongTheStartButtonDoesNotStartALockedWorld) {
    OpenMenu();
    // The slide runs from 55 right of the button's centre to 55 left of it. Its 110 pixels also
    // pass the swipe limit of 100, so the battle opens but must be that of world 0, not of the
    // locked world 1.
    Slide(Vec2(Menu().StartButton->Object().Position()) + Vec2(55.f, 0.f), -110.f);
    EXPECT_EQ(Scenes::CurrentPath(), ScenePaths::Battle);
    EXPECT_EQ(Selector::CurrentWaveConfig->StaticIndex, 0);
}

TEST_F(WorldSelectorTest, UnlockingEverythingRebuildsCardsAndChestsInPlace) {
    Selector::SetLatestWorldUnlocked(1);
    Selector::SetCurrentWorldIndex(2);
    OpenMenu();
    Worlds().ZelkovUnlockAllLevels();
    RunFrames(3);
    EXPECT_EQ(Worlds()._worldUIParent->ChildCount(), 42);
    EXPECT_TRUE(IsCentred(2));
    EXPECT_TRUE(Menu().StartButton->IsInteractable());
    EXPECT_TRUE(Selector::WorldConfigsStatic.back()->ClearedOnce());
    EXPECT_EQ(Worlds().SmallChestManager()->Object().ChildCount(), 5);
    EXPECT_TRUE(Selector::ZelkovScenesUnlocked());
}

} // namespace
} // namespace Kitbag
