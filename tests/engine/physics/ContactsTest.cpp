/*
 * Checks which colliders are told of each other, on which step and in which order. Recorders on
 * the objects write what they hear into one shared log, and Steps runs physics steps and hands
 * over what was logged since the last call. Because the log is shared, comparing it whole checks
 * the order between objects as well as the events themselves. The tests begin with single pairs
 * and end with a crowd compared with a search through all pairs.
 */
#include "engine/physics/Contacts.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/TriggerHandler.h"
#include "support/EngineTest.h"

#include <random>

namespace Engine {
namespace {

/// Writes "enter Other", "stay Other" and "exit Other" to a shared log, with its own name in front when asked.
struct Recorder : Component, TriggerHandler {
    explicit Recorder(std::vector<std::string>& log, bool withOwnName = false) : Log(log), WithOwnName(withOwnName) {}

    void OnTriggerEnter(ColliderBase& other) override { Write("enter", other); }
    void OnTriggerStay(ColliderBase& other) override { Write("stay", other); }
    void OnTriggerExit(ColliderBase& other) override { Write("exit", other); }
    void Write(std::string_view what, ColliderBase& other) {
        // With its own name a recorder on Box writes "Box enter Trigger", and without it "enter
        // Trigger".
        Log.push_back((WithOwnName ? Object().Name() + " " : "") + std::string(what) + " " + other.Object().Name());
        // The entry is written before the callback runs, so an enter is logged even when the
        // callback destroys the other object.
        if (OnEnter && what == "enter")
            OnEnter(other);
    }

    // A reference, so the log has to outlive the recorder.
    std::vector<std::string>& Log;
    bool WithOwnName;
    // Optional, and called for enters only.
    std::function<void(ColliderBase&)> OnEnter;
};

/// Moves its object along x in each physics step, before the contacts are found.
struct Mover : Component {
    explicit Mover(float step) : Step(step) {}
    void OnPhysicsStep() override { Object().Translate(Right * Step); }

    float Step;
};

template <class Shape, class... Args>
Shape& Add(std::string name, Vec3 position, Args... args) {
    return Scenes::Root().AddChild(std::move(name), position).template Add<Shape>(args...);
}

class ContactsTest : public EngineTest {
protected:
    template <class Shape, class... Args>
    Shape& AddTrigger(std::string name, Vec3 position, Args... args) {
        Shape& trigger = Add<Shape>(std::move(name), position, args...);
        // Set after the collider was added but before any step, so the first step already sees a
        // trigger.
        trigger.IsTrigger = true;
        trigger.Object().template Add<Recorder>(_log);
        return trigger;
    }
    /// Runs physics steps one by one, and gives what they reported.
    std::vector<std::string> Steps(int count = 1) {
        for (int step = 0; step < count; ++step)
            _application->Step(Time::PhysicsStep);
        // Emptying the log here makes each result hold only what is new.
        return std::exchange(_log, {});
    }

    using Log = std::vector<std::string>;
    Log _log;
};

TEST_F(ContactsTest, A2DTriggerReportsEachEntryOnceAfterTheStepCallbacksWhateverTheDepth) {
    AddTrigger<CircleCollider2D>("Trigger", {0.f, 0.f, -3.f}, 1.f);
    BoxCollider2D& box = Add<BoxCollider2D>("Box", {-2.f, 0.f, 0.f}, Vec2(0.4f));
    Recorder& boxSide = box.Object().Add<Recorder>(_log, true);
    // The box's middle goes through -1.5, -1, -0.5, 0, 0.5, 1 and 1.5. Its half width is 0.2 and
    // the circle's radius 1, so it touches from the second step to the sixth and is out on the
    // seventh.
    box.Object().Add<Mover>(0.5f);
    EXPECT_EQ(Steps(), Log{}) << "its edge stops short of the circle";
    EXPECT_EQ(Steps(), (Log{"enter Box", "Box enter Trigger"})) << "moved in this step, and told on both sides";
    EXPECT_EQ(Steps(), (Log{"stay Box", "Box stay Trigger"}));
    // Silences only the box's own side. The trigger goes on reporting the same contact.
    boxSide.SetEnabled(false);
    EXPECT_EQ(Steps(4), (Log{"stay Box", "stay Box", "stay Box", "exit Box"}));
    EXPECT_EQ(Steps(), Log{});
    EXPECT_EQ(Contacts::PairCount(), 0u);
}

TEST_F(ContactsTest, OnlyPairsThatTheirLayersAndMasksAllowAndThatHoldATrigger) {
    struct Case {
        const char* Name;
        std::function<void(Collider2D& trigger, Collider2D& other)> Change;
        bool Reports;
    };
    // The trigger is on layer 7 and the other on layer 5. A pair needs the consent of both
    // ContactLayers and of the layer table, and at least one trigger.
    const Case cases[] = {
        {"plain", [](auto&, auto&) {}, true},
        {"the trigger takes the other's layer", [](Collider2D& trigger, auto&) { trigger.ContactLayers = {5}; }, true},
        {"the trigger takes another layer", [](Collider2D& trigger, auto&) { trigger.ContactLayers = {6}; }, false},
        {"the other takes another layer", [](auto&, Collider2D& other) { other.ContactLayers = {6}; }, false},
        {"the layers pass through each other", [](auto&, auto&) { Physics2D::SetLayersCollide(5, 7, false); }, false},
        {"no trigger", [](Collider2D& trigger, auto&) { trigger.IsTrigger = false; }, false},
        {"two triggers", [](auto&, Collider2D& other) { other.IsTrigger = true; }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Undoes the case that makes these layers pass, which would otherwise silence the cases
        // after it.
        Physics2D::SetLayersCollide(5, 7, true);
        Collider2D& trigger = AddTrigger<CircleCollider2D>("Trigger", Vec3(0.f), 1.f);
        trigger.Object().SetLayer(7);
        Collider2D& other = Add<CircleCollider2D>("Other", Vec3(0.5f, 0.f, 0.f), 1.f);
        other.Object().SetLayer(5);
        test.Change(trigger, other);
        // Only the trigger's object has a recorder, so even two triggers give a single entry.
        EXPECT_EQ(Steps().size(), test.Reports ? 1u : 0u);
        // Switched off so that this pair doesn't meet the next one, which stands in the same
        // place.
        trigger.Object().SetActive(false);
        other.Object().SetActive(false);
    }
}

TEST_F(ContactsTest, AnObjectsOwnCollidersHaveNoContactsWithEachOther) {
    SphereCollider& range = AddTrigger<SphereCollider>("Tower", Vec3(0.f), 3.f);
    // Lies wholly inside the sphere of the same object, so it would be reported if such pairs
    // counted.
    range.Object().Add<BoxCollider>(Vec3(1.f));
    Add<SphereCollider>("Item", Right * 2.f, 0.5f);
    EXPECT_EQ(Steps(), Log{"enter Item"});
}

TEST_F(ContactsTest, SwitchingOffDropsTheContactsWithoutAnExitAndSwitchingOnEntersAgain) {
    Collider2D& trigger = AddTrigger<BoxCollider2D>("Trigger", Vec3(0.f), Vec2(2.f));
    Collider2D& inside = Add<CircleCollider2D>("Inside", Vec3(0.f), 0.2f);
    EXPECT_EQ(Steps(), Log{"enter Inside"});
    trigger.SetEnabled(false);
    EXPECT_EQ(Steps(2), Log{});
    trigger.SetEnabled(true);
    // Switching on what is already on must not make a second entry: the log below has one enter.
    trigger.SetEnabled(true);
    EXPECT_EQ(Steps(2), (Log{"enter Inside", "stay Inside"}));
    inside.Object().SetActive(false);
    EXPECT_EQ(Steps(), Log{}) << "a hidden collider";
    inside.Object().SetActive(true);
    EXPECT_EQ(Steps(), Log{"enter Inside"});
}

TEST_F(ContactsTest, ACollidersThatIsSwitchedOffOrDestroyedDuringTheStepRaisesNothingMore) {
    Collider2D& trigger = AddTrigger<BoxCollider2D>("Trigger", Vec3(0.f), Vec2(2.f));
    Add<CircleCollider2D>("First", Vec3(0.f), 0.2f).Object().Add<Recorder>(_log, true);
    Add<CircleCollider2D>("Second", Vec3(0.f), 0.2f).Object().Add<Recorder>(_log, true);
    Add<CircleCollider2D>("Third", Vec3(0.f), 0.2f);
    // The trigger's side is told first. What it does to the other collider there decides whether
    // the other's own recorder still hears of the enter.
    trigger.Object().Get<Recorder>()->OnEnter = [](ColliderBase& other) {
        if (other.Object().Name() == "First")
            Destroy(other.Object());
        if (other.Object().Name() == "Second")
            other.SetEnabled(false);
    };
    // Three steps in one frame. A destroyed object goes only at the end of the frame, so First is
    // still around in the later steps and must be passed over there.
    _application->Step(3 * Time::PhysicsStep);
    EXPECT_EQ(std::exchange(_log, {}), (Log{"enter First", "enter Second", "enter Third", "stay Third", "stay Third"}))
        << "three steps in one frame, and neither First nor Second hears of its own enter";
    EXPECT_EQ(Steps(), Log{"stay Third"});
}

/// Puts a fresh recorder in place of the object's first, during a frame.
struct RecorderSwap : Component {
    void OnFrame() override {
        if (Done)
            return;
        Done = true;
        Recorder& old = *Object().Get<Recorder>();
        // The old recorder lasts until the end of the frame, which is why its log can still be
        // read on the next line.
        DestroyComponent(old);
        // The new one writes its own name, so the log shows which of the two heard the contact.
        Object().Add<Recorder>(old.Log, true);
    }

    bool Done = false;
};

TEST_F(ContactsTest, AHandlerThatTakesTheOldOnesPlaceInAFrameHearsTheContacts) {
    SphereCollider& trigger = AddTrigger<SphereCollider>("Trigger", Vec3(0.f), 1.f);
    Add<SphereCollider>("Ball", Vec3(0.f), 0.5f);
    EXPECT_EQ(Steps(), Log{"enter Ball"});
    trigger.Object().Add<RecorderSwap>();
    EXPECT_EQ(Steps(), Log{"stay Ball"}) << "the old one goes at the end of the frame";
    EXPECT_EQ(Steps(), Log{"Trigger stay Ball"});
}

TEST_F(ContactsTest, ComeInAFixedOrderExitsThenEntersThenStays) {
    AddTrigger<CircleCollider2D>("A", Vec3(0.f), 1.f);
    AddTrigger<CircleCollider2D>("B", Right * 10.f, 1.f);
    Add<CircleCollider2D>("Stayer", Vec3(0.f), 0.2f);
    Collider2D& leaving = Add<CircleCollider2D>("Leaving", Right * 10.f, 0.2f);
    EXPECT_EQ(Steps(), (Log{"enter Stayer", "enter Leaving"})) << "in the order that their colliders began to run";
    Add<CircleCollider2D>("Late", Vec3(0.f), 0.2f);
    // Moves it out of B in the same step in which Late turns up in A, so one step holds all three
    // kinds of event.
    leaving.Object().SetPosition(Right * 20.f);
    EXPECT_EQ(Steps(), (Log{"exit Leaving", "enter Late", "stay Stayer"}));
}

TEST_F(ContactsTest, AFastMoverDoesNotPassThroughASmallColliderWithinAStep) {
    AddTrigger<BoxCollider2D>("Thin", Vec3(0.f), Vec2(0.1f, 1.f));
    // Its steps end at -0.25, 0.15 and 0.55. Thin reaches only 0.05 to each side, so the circle
    // touches it at none of these places and only the path between them does.
    Add<CircleCollider2D>("Fast", {-0.65f, 0.f, 0.f}, 0.05f).Object().Add<Mover>(0.4f);
    AddTrigger<BoxCollider2D>("Far", Vec3(5.f, 0.f, 0.f), Vec2(0.1f, 1.f));
    Collider2D& teleported = Add<CircleCollider2D>("Teleported", {4.f, 0.f, 0.f}, 0.05f);
    EXPECT_EQ(Steps(), Log{});
    // The straight way from 4 to 8 leads through Far at 5, yet a jump this long isn't swept.
    teleported.Object().SetPosition({8.f, 0.f, 0.f});
    EXPECT_EQ(Steps(), Log{"enter Fast"}) << "it went from -0.25 to 0.15; the one put far away jumped";
    EXPECT_EQ(Steps(), Log{"exit Fast"});
}

TEST_F(ContactsTest, ATriggerThatAppearsInASceneThatHadNoneIsHeard) {
    struct Case {
        const char* Name;
        std::function<void(Collider2D& box, Collider2D& trigger)> Change;
        Log Reports;
    };
    const Case cases[] = {
        {"made a trigger", [](Collider2D& box, auto&) { box.IsTrigger = true; }, {"enter Inside"}},
        {"given a trigger's flag",
         [](Collider2D& box, Collider2D& trigger) { box.IsTrigger = trigger.IsTrigger; },
         {"enter Inside"}},
        {"switched on",
         [](auto&, Collider2D& trigger) { trigger.SetEnabled(true); },
         {"enter Trigger", "enter Box", "enter Inside"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Collider2D& trigger = AddTrigger<CircleCollider2D>("Trigger", Vec3(0.f), 1.f);
        trigger.SetEnabled(false);
        Collider2D& box = Add<BoxCollider2D>("Box", Vec3(0.f), Vec2(2.f));
        // The box gets a recorder although it isn't a trigger yet, to hear the contacts once it
        // becomes one.
        box.Object().Add<Recorder>(_log);
        Collider2D& inside = Add<CircleCollider2D>("Inside", Vec3(0.f), 0.2f);
        // All three overlap, but no trigger is switched on, so nothing may be reported.
        EXPECT_EQ(Steps(2), Log{});
        // When the trigger is switched on it is the last to begin running. The box comes first in
        // their pair, so its "enter Trigger" stands before the trigger's "enter Box".
        test.Change(box, trigger);
        EXPECT_EQ(Steps(), test.Reports);
        for (Collider2D* collider : {&trigger, &box, &inside})
            collider->Object().SetActive(false);
    }
}

TEST_F(ContactsTest, AColliderSweepsNothingFromWhereItStoodBeforeAStepWithoutTriggers) {
    Collider2D& thin = AddTrigger<BoxCollider2D>("Thin", Vec3(0.f), Vec2(0.1f, 1.f));
    Collider2D& mover = Add<CircleCollider2D>("Mover", {-0.9f, 0.f, 0.f}, 0.05f);
    // The mover crosses Thin once in each direction, from -0.9 to 0.9 and back.
    for (const float x : {0.9f, -0.9f}) {
        EXPECT_EQ(Steps(), Log{});
        thin.SetEnabled(false);
        // These steps run without a trigger, so the place noted before them is out of date. A
        // sweep from there to the new place would wrongly hit Thin.
        EXPECT_EQ(Steps(2), Log{});
        mover.Object().SetPosition({x, 0.f, 0.f});
        thin.SetEnabled(true);
        EXPECT_EQ(Steps(), Log{}) << x;
    }
}

TEST_F(ContactsTest, ThreeDTriggersMeetWhereTheirShapesDoNotWhereTheirBoundsDo) {
    struct Case {
        const char* Name;
        std::function<void()> AddOther;
        bool Meets;
    };
    // The capsule's core runs along x from -1 to 1 with radius 0.5. A ball of radius 0.5 at height
    // 0.9 is within the 1.0 that both radii make, while one at 2.1 is 1.1 from the core's end.
    const Case cases[] = {
        {"a ball beside its middle", [] { Add<SphereCollider>("O", Up * 0.9f, 0.5f); }, true},
        {"a ball beyond its end", [] { Add<SphereCollider>("O", Right * 2.1f, 0.5f); }, false},
        {"a ball at the corner of its bounds",
         [] {
             // It is about 1.06 from the core's end and the radii make 0.8, though the ball begins
             // at 1.45 and 0.45, inside the bounds.
             Add<SphereCollider>("O", {1.75f, 0.75f, 0.f}, 0.3f);
         },
         false},
        {"a box that its end touches", [] { Add<BoxCollider>("O", Right * 2.4f, Vec3(2.f)); }, true},
        {"a turned box that its bounds would touch",
         [] {
             // Its corners reach into the capsule's bounds, but the side that faces the round end
             // is about 0.77 from the core, more than the radius of 0.5.
             Add<BoxCollider>("O", {1.9f, 0.9f, 0.f}, Vec3(1.f)).Object().SetRotation(RotationZ(45.f));
         },
         false},
        {"a capsule across its end", [] { Add<CapsuleCollider>("O", Right * 1.9f, 0.5f, 4.f, 2); }, true},
        {"a 2D circle", [] { Add<CircleCollider2D>("O", Vec3(0.f), 1.f); }, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Of radius 0.5 and stretched to 3 long, it lies along x from -1.5 to 1.5.
        CapsuleCollider& capsule = AddTrigger<CapsuleCollider>("Capsule", Vec3(0.f), 0.5f, 2.f, 1);
        capsule.Object().SetRotation(RotationZ(90.f));
        capsule.Object().SetLocalScale({1.f, 1.5f, 1.f});
        test.AddOther();
        EXPECT_EQ(Steps(), test.Meets ? Log{"enter O"} : Log{});
        // Covers whatever the case added, which the loop has no name for.
        for (SceneObject* object : Scenes::Root().Children())
            object->SetActive(false);
    }
}

TEST_F(ContactsTest, AFast3DMoverMeetsAThinPoleMovedByItsParent) {
    SceneObject& parent = Scenes::Root().AddChild("Parent");
    CapsuleCollider& pole = AddTrigger<CapsuleCollider>("Pole", Vec3(0.f), 0.05f, 3.f, 1);
    pole.Object().SetParent(parent);
    // Only the parent is moved, so the pole gets to the ball's z of 1 through its parent alone.
    parent.SetPosition(Forward);
    // At 0.15 the ball is already past the pole, whose radius and the ball's make 0.1 together.
    // Only the way from -0.25 touches it.
    Add<SphereCollider>("Ball", {-0.65f, 0.f, 1.f}, 0.05f).Object().Add<Mover>(0.4f);
    EXPECT_EQ(Steps(), Log{});
    EXPECT_EQ(Steps(), Log{"enter Ball"});
    EXPECT_EQ(Steps(), Log{"exit Ball"});
}

TEST_F(ContactsTest, ACrowdOfMoversHearsWhatTestingEveryPairFindsInTheOrderTheyBeganToRun) {
    // A fixed seed, so that a failing step comes back in the next run.
    std::mt19937 random(7);
    const auto uniform = [&random](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    // No two move further apart within a step than their half widths, so where they stand tells all.
    std::vector<Collider*> colliders;
    std::vector<Vec3> velocities;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "C" + std::to_string(i);
        const Vec3 position(uniform(0.f, 6.f), 0.f, uniform(0.f, 6.f));
        Collider* collider = nullptr;
        if (i % 3 == 0)
            collider = &Add<SphereCollider>(name, position, 0.4f);
        else if (i % 3 == 1)
            collider = &Add<CapsuleCollider>(name, position, 0.2f, 1.2f, i % 2 == 0 ? 0 : 2);
        else
            collider = &Add<BoxCollider>(name, position, Vec3(0.5f, 0.5f, 0.9f));
        collider->Object().SetRotation(AngleAxis(uniform(0.f, 90.f), Up));
        // One in four is no trigger, so the crowd also holds pairs that must stay silent.
        collider->IsTrigger = i % 4 != 3;
        collider->Object().Add<Recorder>(_log, true);
        colliders.push_back(collider);
        // At most 0.05 along each axis makes about 0.07 in a step, against a smallest half width
        // of 0.2.
        velocities.emplace_back(uniform(-0.05f, 0.05f), 0.f, uniform(-0.05f, 0.05f));
    }
    // Kept in the order in which the colliders began to run, because the reports follow that
    // order.
    std::vector<Collider*> running = colliders;
    using Pairs = std::vector<std::pair<Collider*, Collider*>>;
    Pairs before;
    Collider* switchedOff = nullptr;
    for (int step = 0; step < 60; ++step) {
        for (std::size_t i = 0; i < colliders.size(); ++i)
            colliders[i]->Object().Translate(velocities[i]);
        // One collider goes off in steps 1, 5, 9 and so on, and comes back two steps later. Step 1
        // comes before step 3, so the pointer is set by the time it is used there.
        if (step % 4 == 1) {
            switchedOff = colliders[std::size_t(step) % colliders.size()];
            switchedOff->SetEnabled(false);
            std::erase(running, switchedOff);
            // Forgetting its pairs means that no exit is expected now, and that an enter is
            // expected if it still touches when it comes back.
            std::erase_if(before,
                          [&](const auto& pair) { return pair.first == switchedOff || pair.second == switchedOff; });
        } else if (step % 4 == 3) {
            switchedOff->SetEnabled(true);
            // Added at the end, since switching on counts as beginning to run anew.
            running.push_back(switchedOff);
        }
        Pairs now;
        // Tests each pair once, with the one that began to run earlier in front. This plain search
        // is the measure for what the engine reports.
        for (std::size_t first = 0; first < running.size(); ++first)
            for (std::size_t second = first + 1; second < running.size(); ++second)
                if ((running[first]->IsTrigger || running[second]->IsTrigger) &&
                    running[first]->WorldVolume().Touches(running[second]->WorldVolume()))
                    now.emplace_back(running[first], running[second]);
        Log expected;
        // Takes the pairs that the other list lacks, and tells the earlier collider's side before
        // the later one's.
        const auto report = [&](const char* kind, const Pairs& pairs, const Pairs& without) {
            for (const auto& [first, second] : pairs)
                if (std::ranges::find(without, std::pair(first, second)) == without.end()) {
                    expected.push_back(first->Object().Name() + " " + kind + " " + second->Object().Name());
                    expected.push_back(second->Object().Name() + " " + kind + " " + first->Object().Name());
                }
        };
        report("exit", before, now);
        report("enter", now, before);
        Pairs stays;
        // Copied from the present pairs, so the stays follow the current running order.
        std::ranges::copy_if(now, std::back_inserter(stays),
                             [&](const auto& pair) { return std::ranges::find(before, pair) != before.end(); });
        // With nothing to leave out, each pair is reported.
        report("stay", stays, {});
        // Stops at the first difference, as the steps after it would build on a state that is
        // already wrong.
        ASSERT_EQ(Steps(), expected) << "in step " << step;
        before = now;
    }
    // Makes sure that the crowd really had contacts and the comparison wasn't between empty logs.
    EXPECT_GT(Contacts::PairCount(), 10u);
}

/// Notes when its wait for the end of the physics step is over.
struct PhysicsStepWatcher : Component {
    explicit PhysicsStepWatcher(std::vector<std::string>& log) : Log(log) {}
    void OnStart() override { StartRoutine(Watch(Log)); }
    // Static and given the log by reference, so the routine uses nothing of the component itself,
    // but the log must live as long as the routine does.
    static Routine Watch(std::vector<std::string>& log) {
        for (;;) {
            co_await AfterPhysicsStep();
            log.emplace_back("after the step");
        }
    }

    std::vector<std::string>& Log;
};

TEST_F(ContactsTest, ARoutineThatWaitsForTheEndOfThePhysicsStepGoesOnAfterItsContacts) {
    AddTrigger<SphereCollider>("Trigger", Vec3(0.f), 1.f);
    Add<SphereCollider>("Ball", Vec3(0.f), 1.f);
    NewObject().Add<PhysicsStepWatcher>(_log);
    EXPECT_EQ(Steps(), (Log{"enter Ball", "after the step"}));
    // Two steps in one frame: the routine has to go on after each of them, not once per frame.
    _application->Step(2 * Time::PhysicsStep);
    EXPECT_EQ(std::exchange(_log, {}), (Log{"stay Ball", "after the step", "stay Ball", "after the step"}));
    Time::SetScale(0.f);
    // At time scale zero no physics step runs, so neither the stay nor the routine is heard.
    EXPECT_EQ(Steps(3), Log{});
}

} // namespace
} // namespace Engine
