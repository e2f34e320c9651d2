/*
 * Checks that idle screens stop allocating memory once they have settled. One template wraps
 * either the menu or the battle fixture, steps its frames, builds and draws them without a
 * graphics device, and compares the allocation counter before and after each.
 */
#include "benchmarks/Allocations.h"
#include "benchmarks/NoDevice.h"
#include "engine/render/Batcher.h"
#include "games/kitbag/BattleTest.h"
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/menu/QXMainMenuContent.h"

namespace Kitbag {
namespace {

/// Runs and draws the frames of a screen on which the player does nothing.
template <class Screen>
class SteadyFrameTest : public Screen {
protected:
    void SetUp() override {
        // The fixture has allocated by now, so zero means that nothing is being counted.
        if (AllocationCount() == 0)
            GTEST_SKIP() << "Allocations are not counted under the sanitizers.";
    }

    static constexpr int WatchedSeconds = 3;

    int AllocatingFramesOnceSettled() {
        // The first pass is thrown away: it lets buffers grow to their lasting size.
        CountAllocatingFrames();
        return CountAllocatingFrames();
    }

private:
    int CountAllocatingFrames() {
        int count = 0;
        for (int frame = 0; frame < RoundToInt(WatchedSeconds / Time::FrameStep); ++frame) {
            const std::size_t before = AllocationCount();
            this->RunFrames();
            _list.Build();
            _batcher.Draw(_list);
            // Adds one per frame, however many allocations that frame made.
            count += AllocationCount() > before;
        }
        return count;
    }

    DrawList _list;
    NoDevice _device;
    Batcher _batcher{_device};
};

using SteadyMenuTest = SteadyFrameTest<MenuTest>;
using SteadyBattleTest = SteadyFrameTest<BattleTest>;

TEST_F(SteadyMenuTest, OnlyTheFrameInWhichTheCountdownsTickAllocates) {
    Prefs::SetInt("LatestWorldUnlocked", 4);
    Prefs::SetBool("BaseUpgradesBottomButtonUnlockOverride", true);
    Prefs::SetBool("FreebiesFTUECompleted", true);
    OpenMenu();
    int tabsOpened = 0;
    QXMainMenuContent::OnContentOpened.Subscribe(&Menu(), [&](QXMainMenuContentType) { ++tabsOpened; });
    for (const std::string tab : {"BattleTab", "ShopTab", "LoadoutTab", "TalentsTab", "BaseUpgradesTab"}) {
        TapElement("TabBar/" + tab);
        // A countdown that changes once a second may cost one frame in each of the 3 seconds.
        EXPECT_LE(AllocatingFramesOnceSettled(), WatchedSeconds) << tab;
    }
    // Proves that the taps landed; one tab may have been open already.
    EXPECT_GE(tabsOpened, 4);
}

TEST_F(SteadyBattleTest, NeitherPreparationNorAQuietWaveAllocates) {
    MakeQuietWaves(2);
    EnterBattle();
    EXPECT_EQ(AllocatingFramesOnceSettled(), 0);
    StartWave();
    EXPECT_EQ(AllocatingFramesOnceSettled(), 0);
}

} // namespace
} // namespace Kitbag
