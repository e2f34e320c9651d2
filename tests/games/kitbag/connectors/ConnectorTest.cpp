/*
 * Sends soldiers from the bag to the castle over the conveyor and the fan and checks who arrives.
 * Send returns a reference to the traveller, which turns empty when the trip ends, and only then
 * does a soldier of the player's team stand on the field. The tests compare that reference with
 * the list of living soldiers.
 */
#include "games/kitbag/connectors/QXConveyorConnector.h"
#include "games/kitbag/connectors/QXFanConnector.h"
#include "games/kitbag/units/FieldTest.h"

namespace Kitbag {
namespace {

class ConnectorTest : public FieldTest {
protected:
    static Ref<QXSoldier> Send(QXBagCastleConnectorBase& connector) {
        return connector.SendHeroTowardsCastle({Player, Officer, 1, M4, 2});
    }

    // Both are looked up after the constructor of the base class has run, so the scene has to be
    // in place by then.
    QXConveyorConnector& _conveyor = *Scenes::Find<QXConveyorConnector>();
    QXFanConnector& _fan = *Scenes::Find<QXFanConnector>();
};

TEST_F(ConnectorTest, RidersBecomeSoldiersAtTheEndOfTheBelt) {
    // Shortens the belt to four points, so the ride ends on a known frame: after 26 frames both
    // still ride, and one frame later both have become soldiers.
    _conveyor._conveyorPath.resize(4);
    const auto first = Send(_conveyor), second = Send(_conveyor);
    RunFrames(26);
    EXPECT_TRUE(first && second && Alive(Player).empty());
    RunFrames();

    EXPECT_FALSE(first || second);
    ASSERT_EQ(Alive(Player).size(), 2u);
    // The name and the weapon's level must survive the change from rider to soldier.
    EXPECT_EQ(Alive(Player)[0]->Name, Officer);
    EXPECT_EQ(Alive(Player)[0]->Data().WeaponLevel, 2);
}

TEST_F(ConnectorTest, TheFanBlowsItsTravellerIntoTheCastle) {
    const auto traveller = Send(_fan);
    Vec2 last(0.f);
    float highest = 0.f;
    const auto hasArrived = [&] {
        if (traveller)
            last = traveller->Object().Position(), highest = std::max(highest, last.y);
        return !traveller;
    };
    ASSERT_TRUE(RunUntil(hasArrived, 5.f));

    // It rises above its landing point on the way, so the path is an arc and not a straight slide.
    EXPECT_GT(highest, _fan._heroLandPoint->Position().y);
    EXPECT_LT(glm::distance(last, Vec2(PlayerCastle().Object().Position())), 2.5f);
    EXPECT_EQ(Alive(Player).size(), 1u);
}

TEST_F(ConnectorTest, ADisabledConnectorSkipsTheTrip) {
    _conveyor.Enabled = false;
    // No traveller is made, and the soldier is on the field at once.
    EXPECT_FALSE(Send(_conveyor));
    EXPECT_EQ(Alive(Player).size(), 1u);
}

TEST_F(ConnectorTest, NobodyArrivesAfterTheBattleOrOnceTheConnectorIsGone) {
    Send(_fan);
    // Removes the fan while its traveller is under way; the traveller must not turn into a soldier
    // afterwards.
    Destroy(_fan.Object());
    RunSeconds(5.f);
    const auto late = Send(_conveyor);
    // The other way to cut a trip short: the battle ends while the rider is on the belt. The rider
    // disappears and nobody takes its place.
    Game().SetIsBattleStarted(false);
    RunSeconds(5.f);

    EXPECT_FALSE(late);
    EXPECT_TRUE(Alive(Player).empty());
}

} // namespace
} // namespace Kitbag
