/*
 * Moves bodies by force, velocity and teleport, and checks where their objects stand afterwards.
 * Frames last a sixtieth of a second and physics steps a fiftieth, so frames and steps don't line
 * up, and several tests rest on that gap. AddBall makes the usual subject, a circle of radius 0.5
 * with a body. Most of the expected numbers follow from that radius, the speed and the count of
 * frames.
 */
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// Pushes the body of its own object in each physics step and counts the steps. The body is used
// unchecked, so the object must have one before the first step.
struct Pusher : Component {
    explicit Pusher(Vec2 force) : Force(force) {}
    void OnPhysicsStep() override { Object().Get<Body2D>()->AddForce(Force), ++Steps; }

    Vec2 Force;
    int Steps = 0;
};

class Body2DTest : public EngineTest {
protected:
    static Body2D& AddBall(float x, float mass = 1.f, float damping = 0.f) {
        // The depth of 3 isn't zero, so a test can see whether a 2D body leaves z alone.
        SceneObject& object = Scenes::Root().AddChild("Ball", {x, 0.f, 3.f});
        object.Add<CircleCollider2D>(0.5f);
        return object.Add<Body2D>(mass, damping);
    }
    static float X(const Body2D& body) { return body.Object().Position().x; }
};

TEST_F(Body2DTest, StepsFiftyTimesASecondAndNotAtTimeScaleZero) {
    Body2D& ball = AddBall(0.f);
    const Pusher& pusher = ball.Object().Add<Pusher>(Vec2(1.f, 0.f));
    // 61 frames last about 1.017 s: past the 50th step at 1 s, and short of the 51st at 1.02 s.
    RunFrames(61);
    const float x = X(ball);
    Time::SetScale(0.f);
    RunSeconds(1.f);
    EXPECT_EQ(pusher.Steps, 50);
    EXPECT_EQ(X(ball), x);
}

TEST_F(Body2DTest, ASteadyForceSettlesAtForceOverMassAndDamping) {
    // The speed settles at force / (mass * damping). With mass 4 and damping 10 the force is 80,
    // and 80 / 40 gives 2. At damping 200 a step of 0.02 s makes a factor of 4, so simply taking
    // away damping times speed would overshoot and grow.
    for (const auto& [mass, damping] : {std::pair(1.f, 5.f), {4.f, 10.f}, {2.f, 200.f}}) {
        Body2D& ball = AddBall(-damping * 10.f, mass, damping);
        // Going kinematic and back must leave the mass and damping in force.
        ball.SetKinematic(true);
        ball.SetKinematic(false);
        ball.Object().Add<Pusher>(Vec2(0.f, 2.f * mass * damping));
        RunSeconds(2.f);
        EXPECT_NEAR(ball.Velocity().y, 2.f, 0.01f) << damping;
        EXPECT_EQ(ball.Object().Position().z, 3.f);
    }
}

TEST_F(Body2DTest, IsDrawnEvenlyBetweenSteps) {
    Body2D& ball = AddBall(0.f);
    ball.SetVelocity({6.f, 0.f});
    // Lets the drawing between steps get under way before it is measured.
    RunFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = X(ball);
        RunFrames();
        // A speed of 6 gives 0.1 per frame. Showing the bare steps would give jumps of 0.12 and
        // now and then a frame without movement.
        EXPECT_NEAR(X(ball) - before, 0.1f, 1e-3f) << frame;
    }
}

TEST_F(Body2DTest, SettingThePositionTeleports) {
    Body2D& ball = AddBall(0.f);
    ball.SetVelocity({1.f, 0.f});
    RunFrames(10);
    ball.Object().SetPosition(Right * 30.f);
    // Asked before any further frame runs, so the query itself has to see the new place.
    EXPECT_EQ(Physics2D::OverlapCircle({30.f, 0.f}, 0.1f).size(), 1u);
    RunFrames(2);
    EXPECT_NEAR(X(ball), 30.f, 0.05f);
}

TEST_F(Body2DTest, AQueryFollowsATeleportEarlierInTheSameStep) {
    struct Teleporter : Component {
        void OnPhysicsStep() override {
            Found.push_back(Physics2D::OverlapCircle({30.f, 0.f}, 0.1f).size());
            // The move falls between two queries in one callback, so the counts must go from 0 to
            // 1 without a new step.
            Ball->Object().SetPosition(Right * 30.f);
            Found.push_back(Physics2D::OverlapCircle({30.f, 0.f}, 0.1f).size());
            // Only one step is wanted, or Found would get more than two entries.
            SetEnabled(false);
        }

        Ref<Body2D> Ball;
        std::vector<std::size_t> Found;
    };
    Body2D& ball = AddBall(0.f);
    Teleporter& teleporter = NewObject().Add<Teleporter>();
    teleporter.Ball = ball;
    RunFrames(3);
    EXPECT_EQ(teleporter.Found, (std::vector<std::size_t>{0u, 1u}));
}

/// The body drifts up, so an x that it missed would be put back on the object at the next step.
TEST_F(Body2DTest, FollowsEveryMoveOfItsObjectOrOfAHolderBetweenSteps) {
    // One way of moving the ball or something above it. The ball starts at 0, the holder at 10,
    // and x is where the ball should then stand in the world.
    struct Case {
        const char* name;
        bool underHolder;
        void (*move)(SceneObject& ball, SceneObject& holder);
        float x;
    };
    const Case cases[] = {
        {"teleport", false, [](SceneObject& ball, SceneObject&) { ball.SetPosition(Right * 30.f); }, 30.f},
        {"depth only", false,
         [](SceneObject& ball, SceneObject&) {
             ball.SetPosition({0.f, 0.f, 7.f});
         },
         0.f},
        {"there and back", false,
         [](SceneObject& ball, SceneObject&) {
             ball.SetPosition(Right * 30.f), ball.SetPosition({0.f, 0.f, 3.f});
         },
         0.f},
        {"moved into a holder", false, [](SceneObject& ball, SceneObject& holder) { ball.SetParent(holder, false); },
         10.f},
        {"holder moved", true, [](SceneObject&, SceneObject& holder) { holder.SetPosition(Right * 20.f); }, 20.f},
        {"holder's holder moved", true,
         [](SceneObject&, SceneObject& holder) { holder.Parent()->SetPosition(Right * 5.f); }, 15.f},
    };
    for (const Case& test : cases) {
        SceneObject& top = Scenes::Root().AddChild("Top");
        SceneObject& holder = top.AddChild("Holder", Right * 10.f);
        Body2D& ball = AddBall(0.f);
        ball.SetVelocity({0.f, 1.f});
        // Without keeping its world position, the ball's local 0 becomes a world x of 10.
        if (test.underHolder)
            ball.Object().SetParent(holder, false);
        RunFrames(5);
        test.move(ball.Object(), holder);
        RunFrames(3);
        EXPECT_NEAR(X(ball), test.x, 1e-4f) << test.name;
        // A second move of 12 shows that the body still follows after the first one.
        ball.Object().SetPosition(Right * (test.x + 12.f));
        RunFrames(3);
        EXPECT_NEAR(X(ball), test.x + 12.f, 1e-4f) << test.name;
        // A ball under the holder goes with Top. One that stayed outside has to be destroyed by
        // itself, or it would still be there in the next case.
        if (!ball.Object().IsDescendantOf(top))
            Destroy(ball.Object());
        Destroy(top);
        RunFrames();
    }
}

TEST_F(Body2DTest, ABodySwitchedOffLeavesItsObjectAloneAndStartsAgainWhereItIs) {
    Body2D* const balls[] = {&AddBall(-5.f), &AddBall(0.f), &AddBall(5.f)};
    // The one in the middle is switched off, so that a neighbour made before it and one made after
    // it can be seen to go on.
    Body2D& off = *balls[1];
    for (Body2D* ball : balls)
        ball->SetVelocity({1.f, 0.f});
    RunFrames(5);
    off.SetEnabled(false);
    off.Object().SetPosition(Right * 20.f);
    const float firstX = X(*balls[0]), lastX = X(*balls[2]);
    RunFrames(5);
    EXPECT_EQ(X(off), 20.f);
    EXPECT_GT(X(*balls[0]), firstX + 0.05f);
    EXPECT_GT(X(*balls[2]), lastX + 0.05f);
    off.SetEnabled(true);
    RunFrames(5);
    EXPECT_GT(X(off), 20.f);
    // Five frames at speed 1 cover about 0.08, so the body starts from 20 and keeps its velocity,
    // without making up for the time it was off.
    EXPECT_LT(X(off), 20.2f);
}

TEST_F(Body2DTest, WallsAndKinematicBodiesStopABallUnlessTheirLayersPass) {
    Body2D& blocker = AddBall(3.f);
    blocker.SetKinematic(true);
    blocker.Object().SetLayer(9);
    Scenes::Root().AddChild("Wall", Right * 7.f).Add<BoxCollider2D>(Vec2(2.f, 10.f));
    Body2D& ball = AddBall(0.f, 1.f, 5.f);
    ball.Object().Add<Pusher>(Vec2(20.f, 0.f));
    RunSeconds(2.f);
    // Two radii of 0.5 keep the ball's middle 1 away from the blocker at 3.
    EXPECT_NEAR(X(ball), 2.f, 0.05f);
    EXPECT_EQ(X(blocker), 3.f);

    Physics2D::SetLayersCollide(9, 0, false);
    RunSeconds(2.f);
    // The wall's near face is at 6, so the ball comes to rest half a unit before it.
    EXPECT_NEAR(X(ball), 5.5f, 0.05f);
}

TEST_F(Body2DTest, OverlapsFollowScaleLayerAndLife) {
    Body2D &big = AddBall(0.f), &small = AddBall(4.f);
    // The radius becomes 2 in spite of the negative scale. The query spans 1.8 to 3.8, so it
    // touches the big ball, which ends at 2, and the small one, which begins at 3.5.
    big.Object().SetLocalScale({-4.f, 4.f, 1.f});
    small.Object().SetLayer(5);
    const auto count = [](auto... filter) { return Physics2D::OverlapCircle({2.8f, 0.f}, 1.f, filter...).size(); };
    EXPECT_EQ(count(), 2u);
    EXPECT_EQ(count(LayerSet{5}), 1u);
    // The second argument caps the number of results, since both balls are in reach.
    EXPECT_EQ(count(LayerSet::All(), 1), 1u);
    small.Object().Get<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(count(), 1u);
    Destroy(big.Object());
    RunFrames();
    EXPECT_EQ(count(), 0u);
}

TEST_F(Body2DTest, AColliderFollowsABodyThatComesLateAndOutlastsIt) {
    SceneObject& object = NewObject();
    object.Add<CircleCollider2D>(0.5f);
    RunFrames(2);
    // The collider has already run without a body. The ball can only push the object past 1 if
    // that collider now belongs to the new body.
    Body2D& body = object.Add<Body2D>();
    Body2D& ball = AddBall(-2.f);
    ball.SetVelocity({4.f, 0.f});
    RunSeconds(1.f);
    EXPECT_GT(X(body), 1.f);

    Destroy(ball.Object());
    DestroyComponent(body);
    RunFrames();
    object.SetPosition(Vec3(0.f));
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2(0.f), 0.1f).size(), 1u);
}

} // namespace
} // namespace Engine
