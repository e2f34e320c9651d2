/*
 * Checks path finding and walking on two separate flat areas, and the movement of a body by its
 * own velocity. The fixture's constructor lays the areas before each test body runs, and AddWalker
 * places agents on them. A test gives an agent a destination, lets simulated time pass, then
 * compares the object's position and rotation with the velocity, destination and path that the
 * agent reports.
 */
#include "engine/physics/Body3D.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/WalkableArea.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        // Two yards of 10 by 10: one about the origin, one raised about x 30.
        NewObject("Yard").Add<WalkableArea>(Vec2(10.f, 10.f));
        NewObject("Terrace").Add<WalkableArea>(Vec2(10.f, 10.f)).Object().SetPosition({30.f, 2.f, 0.f});
    }

    static NavMeshAgent& AddWalker(Vec3 position) {
        SceneObject& walker = NewObject("Walker");
        walker.SetPosition(position);
        return walker.Add<NavMeshAgent>();
    }
};

TEST_F(NavigationTest, FindsTheNearestWalkablePointWithinTheRadiusOnly) {
    // The yard spans -5 to 5 in x and z, so (8, 0, 0) lies 3 from its edge: a radius of 3 finds
    // (5, 0, 0) and 2.9 finds nothing. Height counts as well, since (4, 3, 0) uses up its whole
    // radius. From (15, 0, 0) the yard is 10 away and the raised terrace about 10.2, so the yard
    // wins.
    struct Case {
        Vec3 point;
        float radius;
        std::optional<Vec3> nearest;
    } cases[] = {
        {{1.f, 0.f, 2.f}, 0.f, Vec3(1.f, 0.f, 2.f)}, {{8.f, 0.f, 0.f}, 3.f, Vec3(5.f, 0.f, 0.f)},
        {{8.f, 0.f, 0.f}, 2.9f, std::nullopt},       {{21.f, 2.f, 9.f}, 50.f, Vec3(25.f, 2.f, 5.f)},
        {{4.f, 3.f, 0.f}, 3.f, Vec3(4.f, 0.f, 0.f)}, {{15.f, 0.f, 0.f}, 50.f, Vec3(5.f, 0.f, 0.f)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Navigation::NearestWalkablePoint(c.point, c.radius), c.nearest)
            << c.point.x << "," << c.point.y << "," << c.point.z;

    // With the yard inactive, the nearest ground is the terrace's edge at x 25, beyond the radius
    // of 20.
    Scenes::Root().Find("Yard")->SetActive(false);
    EXPECT_EQ(Navigation::NearestWalkablePoint({0.f, 0.f, 0.f}, 20.f), std::nullopt);
}

TEST_F(NavigationTest, WalksToTheDestinationSpeedingUpAndComesToRestOnIt) {
    NavMeshAgent& agent = AddWalker({-4.f, 0.f, 0.f});
    agent.Speed = 2.f;
    agent.Acceleration = 4.f;
    ASSERT_TRUE(agent.SetDestination({4.f, 0.f, 0.f}));
    // At an acceleration of 4, 0.2 s gives a speed of about 0.8; the full 2 is reached after 0.5
    // s.
    RunSeconds(0.2f);
    EXPECT_LT(glm::length(agent.Velocity()), 1.f);
    RunSeconds(1.f);
    EXPECT_FLOAT_EQ(agent.Velocity().x, 2.f);
    EXPECT_NEAR(agent.Object().Rotation().y, 0.7071f, 0.001f); // facing along x
    RunSeconds(4.f);
    EXPECT_EQ(agent.Object().Position(), Vec3(4.f, 0.f, 0.f));
    EXPECT_EQ(agent.Velocity(), Vec3(0.f));
    EXPECT_EQ(agent.Path.Corners, std::vector{Vec3(4.f, 0.f, 0.f)});
}

TEST_F(NavigationTest, ADestinationOffTheAreasIsMovedOntoThemOrRefused) {
    NavMeshAgent& agent = AddWalker({0.f, 0.f, 0.f});
    ASSERT_TRUE(agent.SetDestination({6.f, 0.f, 1.f}));
    EXPECT_EQ(agent.Destination(), Vec3(5.f, 0.f, 1.f));
    // This point is 10 from the nearest ground, too far to be moved onto it. The refusal must
    // leave the earlier destination and its path in force.
    EXPECT_FALSE(agent.SetDestination({15.f, 0.f, 0.f}));
    EXPECT_EQ(agent.Destination(), Vec3(5.f, 0.f, 1.f));
    EXPECT_EQ(agent.Path.Status, PathStatus::Complete);
}

TEST_F(NavigationTest, StoppedOrWithoutPositionUpdatesTheAgentLeavesItsObjectWhereItIs) {
    NavMeshAgent& stopped = AddWalker({0.f, 0.f, 0.f});
    NavMeshAgent& still = AddWalker({0.f, 0.f, 1.f});
    // Without these updates the agent still works out a velocity, but leaves its object alone.
    still.UpdatePosition = false;
    still.UpdateRotation = false;
    for (NavMeshAgent* agent : {&stopped, &still})
        agent->SetDestination({0.f, 0.f, -4.f});
    stopped.SetStopped(true);
    RunSeconds(1.f);
    EXPECT_EQ(stopped.Object().Position(), Vec3(0.f, 0.f, 0.f));
    EXPECT_EQ(stopped.Velocity(), Vec3(0.f));
    EXPECT_EQ(still.Object().Position(), Vec3(0.f, 0.f, 1.f));
    EXPECT_EQ(still.Object().Rotation(), NoRotation);
    EXPECT_LT(still.Velocity().z, -1.f);

    // Walking resumes towards the destination set before the stop, without another SetDestination.
    stopped.SetStopped(false);
    RunSeconds(0.5f);
    EXPECT_LT(stopped.Object().Position().z, 0.f);
}

TEST_F(NavigationTest, AKinematicBodyMovesByItsVelocityInPhysicsSteps) {
    SceneObject& object = NewObject("Body");
    object.SetRotation(AngleAxis(90.f, Up));
    Body3D& body = object.Add<Body3D>();
    // The velocity is in world axes: the quarter turn changes where the body faces, not where it
    // drifts.
    body.SetVelocity({1.f, 0.f, -2.f});
    RunFrames(61);
    EXPECT_NEAR(body.Position().x, 1.f, 1e-4f);
    EXPECT_NEAR(body.Position().z, -2.f, 1e-4f);
    EXPECT_NEAR(body.Forward().x, 1.f, 1e-6f);
    Time::SetScale(0.f);
    RunSeconds(1.f);
    EXPECT_NEAR(body.Position().x, 1.f, 1e-4f);
}

} // namespace
} // namespace Engine
