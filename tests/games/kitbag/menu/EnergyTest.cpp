/*
 * Covers how energy grows back with time, is granted daily and is bought with diamonds, and how
 * its popup behaves. The first tests use an EnergyReserve alone, with a maximum of 5 and a point
 * every 30 minutes; the others go through the menu's energy manager. Both work on the same stored
 * values, among them a clock that is kept only while energy is below the maximum.
 */
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/menu/QXEnergyManager.h"
#include "games/kitbag/settings/SettingsUI.h"

namespace Kitbag {
namespace {

// Holds the moment from which the next point is counted, and is absent while the reserve is full.
constexpr const char* ClockKey = "LastEnergyTickUTC";

class EnergyTest : public MenuTest {
protected:
    // A negative number gives a moment in the future, as after a device clock has been set back.
    static std::string MinutesAgo(double minutes) { return ToText(DateTime::UtcNow().AddMinutes(-minutes).ToBinary()); }

    // Marks energy as initialised and today's grant as taken, so that neither changes the amount
    // stored here.
    static void StoreEnergy(int energy, const std::string& clock) {
        Prefs::SetBool("EnergyInitialized", true);
        Prefs::SetString("EnergyPack_LastGrantDateLocal", DateTime::Today().ToText("yyyy-MM-dd"));
        Prefs::SetInt("CurrentEnergy", energy);
        Prefs::SetString(ClockKey, clock);
    }
};

TEST_F(EnergyTest, TimeAwayIsCreditedUpToTheMaximum) {
    // In 65 minutes two points grow and 5 minutes are left over, so the next is 25 away. From 4,
    // three hours would give six points but stop at 5. A clock 90 minutes ahead gives nothing and
    // waits 90 + 30 minutes. An amount above the maximum is kept, and a negative one becomes 0. An
    // unreadable clock starts a full wait, while "0" is a readable date in the far past and fills
    // the reserve.
    const struct {
        int Stored;
        std::string Clock;
        int Energy;
        std::optional<double> MinutesToNext;
    } cases[] = {{0, MinutesAgo(29), 0, 1},
                 {0, MinutesAgo(30), 1, 30},
                 {0, MinutesAgo(65), 2, 25},
                 {4, MinutesAgo(180), 5, {}},
                 {2, MinutesAgo(-90), 2, 120},
                 {20, MinutesAgo(65), 20, {}},
                 {3, "yesterday", 3, 30},
                 {0, "0", 5, {}},
                 {-7, "", 0, 30}};
    for (const auto& [stored, clock, energy, minutesToNext] : cases) {
        SCOPED_TRACE(Format("{0} since {1}", stored, clock));
        StoreEnergy(stored, clock);
        EnergyReserve reserve(5, 5, TimeSpan::FromMinutes(30));
        reserve.Regenerate();
        const std::optional<TimeSpan> wait = reserve.TimeUntilNextPoint();
        EXPECT_EQ(Prefs::GetInt("CurrentEnergy"), energy);
        EXPECT_EQ(wait ? std::optional(wait->TotalMinutes()) : std::nullopt, minutesToNext);
        EXPECT_EQ(Prefs::HasKey(ClockKey), energy < 5);
    }
}

TEST_F(EnergyTest, TheClockStartsOnlyBelowTheMaximumAndIsNotRestarted) {
    EnergyReserve reserve(5, 5, TimeSpan::FromMinutes(30));
    reserve.RaiseTo(10);
    // Add gives nothing above the maximum, but does not cut the 10 down to 5 either. Spending 5
    // therefore ends exactly at the maximum, where no clock may run.
    reserve.Add(5);
    reserve.Spend(5);
    EXPECT_EQ(reserve.Energy(), 5);
    EXPECT_FALSE(Prefs::HasKey(ClockKey));

    reserve.Spend(1);
    const std::string started = MinutesAgo(0);
    RunSeconds(1.f);
    // Asking for 9 of the remaining 4 stops at 0. A second has passed since the clock started, so
    // restarting it would show as a different text and would cost the player the time already
    // waited.
    reserve.Spend(9);
    EXPECT_EQ(reserve.Energy(), 0);
    EXPECT_EQ(Prefs::GetString(ClockKey), started);
}

TEST_F(EnergyTest, TheDailyGrantNeverLowersEnergyAndTakesABadDateAsLongPast) {
    for (const auto& [stored, granted] : {std::pair(2, 20), std::pair(33, 33)}) {
        StoreEnergy(stored, MinutesAgo(1));
        // This replaces today's date from StoreEnergy with one in the wrong format. If it were
        // read as a future date, the grant would be held back; taken as long past, it is due at
        // once.
        Prefs::SetString("EnergyPack_LastGrantDateLocal", "10/03/2099");
        OpenMenu();
        EXPECT_EQ(Menu().EnergyManager->_energyText->Text(), Format("{0}/5", granted));
        EXPECT_EQ(Prefs::GetString("EnergyPack_LastGrantDateLocal"), "2026-03-10");
        // Both amounts are above the regrowth maximum of 5, so the clock stored above has to go.
        EXPECT_FALSE(Prefs::HasKey(ClockKey));
    }
}

TEST_F(EnergyTest, DiamondsAreTakenOnlyForTwoPointsOrMore) {
    // From 4 only one point fits, so nothing is sold. From 3 two points fit, and 100 diamonds are
    // taken although five were asked for.
    for (const auto& [stored, diamondsLeft, energyShown] : {std::tuple(4, 300, 4), std::tuple(3, 200, 5)}) {
        StoreEnergy(stored, MinutesAgo(1));
        QXCurrencyManager::SetDiamond(300);
        OpenMenu();
        QXEnergyManager& energy = *Menu().EnergyManager;
        energy.TrySpendDiamondsForEnergy(5);
        // At once, not with the next tick.
        EXPECT_EQ(energy._energyText->Text(), Format("{0}/5", energyShown));
        EXPECT_FALSE(energy._15EnergyButton->IsInteractable());
        // The repeated call must cost nothing in either case: the room is still one point in the
        // first and none in the second.
        energy.TrySpendDiamondsForEnergy(5);
        EXPECT_EQ(QXCurrencyManager::Diamond(), diamondsLeft);
    }
}

TEST_F(EnergyTest, APopupThatIsReopenedWhileItClosesStaysOpen) {
    OpenMenu();
    QXEnergyManager& energy = *Menu().EnergyManager;
    energy.OpenEnergyPopup();
    energy.CloseEnergyPopup();
    // Three frames leave the closing animation unfinished. If reopening did not cancel it, its end
    // would hide the popup again.
    RunFrames(3);
    energy.OpenEnergyPopup();
    RunSeconds(0.5f);
    EXPECT_TRUE(energy._energyPopupContent->IsActive());
}

TEST_F(EnergyTest, APopupOpenedWhileTheSettingsHoldTimeStillOpensInFull) {
    OpenMenu();
    Scenes::Find<SettingsUI>()->Open();
    Menu().EnergyManager->OpenEnergyPopup();
    RunSeconds(0.5f);
    // The settings have stopped scaled time, so the popup reaches its full size of 1.2 only if its
    // animation ignores the time scale.
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_EQ(Menu().EnergyManager->_energyPopupContent->LocalScale(), Vec3(1.2f));
}

} // namespace
} // namespace Kitbag
