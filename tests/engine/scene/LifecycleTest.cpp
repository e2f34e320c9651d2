/*
 * Checks when components wake, start, tick and end, and how the tick lists behave while members
 * pause, doze, join or vanish in the middle of a walk. Three small components write what happens
 * to them into one shared string; a test acts, runs frames and compares that string with the
 * expected order. Hooks called from within a tick let a test change the lists or destroy objects
 * while the frame is still running.
 */
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Clone.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

std::string trace;

std::string TakeTrace() {
    // Empties the trace as well, so the next check sees only what came after this one. Calls whose
    // result is dropped discard the notes of the setup.
    return std::exchange(trace, {});
}

// Notes each lifecycle call as its name, a dot and the event. A plus after wake or end means that
// Friend was reachable at that moment, which is how the tests see wiring and destruction.
class Probe : public Cloneable<Probe> {
public:
    explicit Probe(std::string name, int order = 0) : Name(std::move(name)), _order(order) {}

    // Hands both references to the map: one into the cloned tree ends up at the copy, one to an
    // object outside stays as it was.
    void Rewire(const CloneMap& map) override { map(Friend, Stranger); }

    std::string Name;
    Ref<Probe> Friend;
    Ref<SceneObject> Stranger;
    bool TracesFrames = false;
    Action EachFrame = [] {};

private:
    int ExecutionOrder() const override { return _order; }
    void OnWake() override { Note(Friend ? "wake+" : "wake"); }
    void OnEnable() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { NoteFrame("step"); }
    void OnFrame() override { NoteFrame("frame"), EachFrame(); }
    void OnLateFrame() override { NoteFrame("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note(Friend ? "end+" : "end"); }

    void Note(std::string_view what) const { trace += fmt::format("{}.{} ", Name, what); }
    void NoteFrame(std::string_view what) const {
        if (TracesFrames)
            Note(what);
    }

    int _order;
};

/// Notes its late frames, which it pauses and resumes when told.
class Napper : public Component {
public:
    explicit Napper(std::string name) : Name(std::move(name)) {}

    void Pause() { PauseTicks(LateTick); }
    void Resume() { ResumeTicks(LateTick); }

    std::string Name;
    Action EachLateFrame = [] {};

private:
    void OnLateFrame() override { trace += Name + " ", EachLateFrame(); }
};

/// Notes its late frames, which it dozes and wakes when told.
class Dozer : public Component {
public:
    explicit Dozer(std::string name, int order = 0) : Name(std::move(name)), _order(order) {}

    void Doze() { DozeTicks(LateTick); }
    void Wake() { WakeTicks(LateTick); }

    std::string Name;
    Action EachLateFrame = [] {};

private:
    int ExecutionOrder() const override { return _order; }
    void OnLateFrame() override { trace += Name + " ", EachLateFrame(); }

    int _order;
};

// Just the parent gets a Friend, so a pair reads as a.wake+ and b.wake.
Probe& BuildPair(SceneObject& parent) {
    Probe& first = parent.AddChild("A").Add<Probe>("a");
    first.Friend = first.Object().AddChild("B").Add<Probe>("b");
    return first;
}

using LifecycleTest = EngineTest;

// The reference is taken by value and turns empty once its object is gone; the string is the
// caller's and has to outlive the wait.
Routine ReadAtTheEndOfTheFrame(Ref<SceneObject> item, std::string& seen) {
    co_await EndOfFrame();
    seen += item ? " " + item->Name() + " at the end" : " gone at the end";
}

/// Moves one unit a frame until a kill ends the transfer, its owner and the inventory at once.
Routine Transfer(Probe& owner, Ref<SceneObject> inventory, std::string& seen) {
    for (int unit = 1;; ++unit) {
        co_await NextFrame();
        // The destruction is put off to the frame's end, so the line below still reads the
        // inventory's name in this pass; a third pass never comes.
        if (unit == 2)
            Destroy(inventory), Destroy(owner.Object());
        seen += fmt::format("{} into {}, ", unit, inventory->Name());
    }
}

TEST_F(LifecycleTest, ASceneWakesWiredAndInOrderAndHiddenObjectsWait) {
    Scenes::Register("Scene", [](SceneObject& root) {
        BuildPair(root);
        root.AddChild("Early").Add<Probe>("early", -1);
        root.AddChild("Hidden").Add<Probe>("hidden").Object().SetActive(false);
    });
    Scenes::Load("Scene");
    EXPECT_EQ(TakeTrace(), "");
    RunFrames(2);
    // Each phase runs through all the objects before the next begins, and order -1 goes ahead of
    // the pair although it was added after it.
    EXPECT_EQ(TakeTrace(), "early.wake a.wake+ b.wake early.on a.on b.on early.start a.start b.start ");
    Scenes::Root().Find("Hidden")->SetActive(true);
    // Activation wakes the object within the call, without waiting for a frame.
    EXPECT_EQ(TakeTrace(), "hidden.wake hidden.on ");
}

TEST_F(LifecycleTest, AnInstanceWakesInTheCallAndStartsBeforeItsFirstFrame) {
    const Template<Probe> pair = Template<Probe>(BuildPair).Under(NewObject("Home"));
    EXPECT_EQ(pair.Prototype().Friend->Name, "b");
    // The prototype lies outside what a search can reach, even with inactive objects included, and
    // it notes no wake.
    EXPECT_EQ(Scenes::Find<Probe>(Search::IncludeInactive), nullptr);
    Probe& instance = pair.Instantiate();
    EXPECT_EQ(TakeTrace(), "a.wake+ b.wake a.on b.on ");
    EXPECT_EQ(instance.Object().Path(), "Home/A");
    instance.TracesFrames = true;
    _application->Step(0.045f);
    // A step of 0.045 seconds holds two physics steps and one frame. At time scale zero the
    // physics steps drop out while frame and late frame go on.
    EXPECT_EQ(TakeTrace(), "a.start b.start a.step a.step a.frame a.late ");
    Time::SetScale(0.f);
    _application->Step(0.045f);
    EXPECT_EQ(TakeTrace(), "a.frame a.late ");
    EXPECT_NE(&Template<Probe>::Of(pair.Prototype().Object()).Instantiate(), &instance);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndFindsTheObjectWhole) {
    const Ref<Probe> pair = Template<Probe>(BuildPair).Instantiate();
    const Ref<Probe> lone = NewObject().Add<Probe>("lone");
    const Ref<SceneObject> loneObject = lone->Object();
    RunFrames();
    TakeTrace();
    Destroy(pair->Object());
    // A second request changes nothing: off and end are each noted once.
    Destroy(pair->Object());
    DestroyComponent(lone, 0.5f);
    EXPECT_TRUE(pair);
    RunFrames();
    // The plus at a.end shows that b was still there when a ended, though both go in the same
    // frame.
    EXPECT_EQ(TakeTrace(), "a.off b.off a.end+ b.end ");
    EXPECT_TRUE(!pair && lone);
    RunSeconds(0.5f);
    EXPECT_TRUE(!lone && loneObject);
}

TEST_F(LifecycleTest, WhatATickDestroysStaysReadableUntilTheFramesEndEvenTheRunnerItself) {
    // A runner that hands an item over and is destroyed in the middle of its own tick.
    Probe& runner = NewObject("Runner").Add<Probe>("runner");
    const Ref<Probe> runnerRef = runner;
    const Ref<SceneObject> item = NewObject("Item");
    Probe& reader = NewObject("Reader").Add<Probe>("reader");
    RunFrames();
    TakeTrace();
    std::string seen;
    int ticks = 0;
    runner.EachFrame = [&] {
        // Were the runner called again after its destruction, this keeps it from touching the
        // item, and the count gives it away.
        if (++ticks > 1)
            return;
        Destroy(item);
        Destroy(runner.Object());
        // Started on the reader because a routine ends with its owner, and the runner is about to
        // go.
        reader.StartRoutine(ReadAtTheEndOfTheFrame(item, seen));
        seen += fmt::format("{} handed over by {}, {}", item->Name(), runner.Name, runnerRef ? "alive" : "gone");
    };
    RunFrames(3);
    EXPECT_EQ(seen, "Item handed over by runner, alive Item at the end");
    EXPECT_EQ(TakeTrace(), "runner.off runner.end ");
    EXPECT_TRUE(!runnerRef && !item);
    EXPECT_EQ(ticks, 1);

    Probe& carrier = NewObject("Carrier").Add<Probe>("carrier");
    const Ref<SceneObject> chest = NewObject("Chest");
    // The assignment clears the string and yields it as the reference that the routine writes to.
    carrier.StartRoutine(Transfer(carrier, chest, seen = ""));
    RunFrames(4);
    EXPECT_EQ(seen, "1 into Chest, 2 into Chest, ");
    EXPECT_FALSE(chest);
}

TEST_F(LifecycleTest, WhatATickDeletesAtOnceIsNeverCalledAgain) {
    Probe& deleter = NewObject().Add<Probe>("a");
    SceneObject& retired = NewObject("Retired");
    SceneObject& dropped = NewObject("Dropped");
    for (Probe* probe :
         {&deleter, &retired.AddChild("B").Add<Probe>("b"), &dropped.Add<Probe>("c"), &NewObject().Add<Probe>("d")})
        probe->TracesFrames = true;
    RunFrames();
    // One that has yet to join the lists goes as well.
    dropped.AddChild("Fresh").Add<Probe>("e").TracesFrames = true;
    TakeTrace();
    // Through the lifecycle, and by a plain delete that skips it.
    deleter.EachFrame = [&] {
        Lifecycle::DestroyChildrenNow(retired);
        delete &dropped;
        // Without this the second frame would delete the dropped object again.
        deleter.EachFrame = [] {};
    };
    RunFrames(2);
    // The deletions happen in a's frame call, after all five have had their physics step. b goes
    // through the lifecycle and notes off and end; c and e are deleted outright and note nothing
    // more.
    EXPECT_EQ(TakeTrace(), "e.start a.step b.step c.step d.step e.step a.frame b.off b.end d.frame a.late d.late "
                           "a.step d.step a.frame d.frame a.late d.late ");
}

TEST_F(LifecycleTest, APausedTickWaitsForItsResumeAndComesBackOnceInItsPlace) {
    Napper& first = NewObject().Add<Napper>("a");
    Napper& second = NewObject().Add<Napper>("b");
    RunFrames();
    first.Pause();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a b b b ");
    // Resumed before its list let it go, and resumed again after a second pause.
    first.Resume();
    RunFrames();
    first.Pause();
    first.Resume();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a b a b ");
    // Resumed by a later member of its own list: from the next walk on.
    first.Pause();
    RunFrames();
    second.EachLateFrame = [&] { first.Resume(); };
    RunFrames(2);
    // The resume comes from b after the walk has passed a's place, so that frame shows b alone and
    // the next one a and b.
    EXPECT_EQ(TakeTrace(), "b b a b ");
    // Paused in its own tick and resumed later in the same walk: it keeps its place.
    first.EachLateFrame = [&] { first.Pause(); };
    second.EachLateFrame = [&] { first.EachLateFrame = [] {}, first.Resume(); };
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "a b a b ");
    // One that has never started starts on every list it has not paused.
    Napper& late = NewObject().Add<Napper>("c");
    late.Pause();
    late.Resume();
    second.EachLateFrame = [] {};
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a b c ");
}

TEST_F(LifecycleTest, ADozingTickKeepsItsPlaceAndAWakeBeforeTheWalkReachesItCounts) {
    Dozer& a = NewObject().Add<Dozer>("a");
    Dozer& b = NewObject().Add<Dozer>("b");
    Dozer& c = NewObject().Add<Dozer>("c");
    RunFrames();
    TakeTrace();
    b.Doze();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "a c ");
    // Woken by an earlier member and dozed by a later one, in one walk.
    a.EachLateFrame = [&] { b.Wake(); };
    c.EachLateFrame = [&] { b.Doze(), a.Doze(); };
    RunFrames();
    // a runs before b and wakes it in time; c runs after both, so its dozes count from the next
    // frame, which notes c alone.
    EXPECT_EQ(TakeTrace(), "a b c ");
    a.EachLateFrame = c.EachLateFrame = [] {};
    RunFrames();
    EXPECT_EQ(TakeTrace(), "c ");
    // Dozing before it started, and moved up the list by newcomers that go before it.
    Dozer& d = NewObject().Add<Dozer>("d", 1);
    d.Doze();
    NewObject().Add<Dozer>("early", -1);
    NewObject().Add<Dozer>("earlier", -2);
    RunFrames();
    // The two newcomers shift d's place in the list, and its doze has to shift along; left at the
    // old place, it would silence another member.
    EXPECT_EQ(TakeTrace(), "earlier early c ");
    d.Wake();
    a.Wake();
    b.Wake();
    RunFrames();
    EXPECT_EQ(TakeTrace(), "earlier early a b c d ");
    // Dozing in its own call, and destroyed or deleted while dozing.
    d.EachLateFrame = [&] { d.Doze(); };
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), "earlier early a b c d earlier early a b c ");
    b.Doze(), c.Doze();
    Destroy(b.Object());
    delete &c.Object();
    RunFrames(2);
    // d is missing as well, since it dozed in its own call and nothing has woken it.
    EXPECT_EQ(TakeTrace(), "earlier early a earlier early a ");
}

TEST_F(LifecycleTest, AListThatManyLeaveAndRejoinKeepsItsOrder) {
    std::vector<Napper*> nappers;
    for (int i = 0; i < 20; ++i)
        nappers.push_back(&NewObject().Add<Napper>(std::to_string(i)));
    // Gives the expected trace of one frame: the numbers 0 to 19 in order, without those listed.
    const auto allBut = [](std::initializer_list<int> missing) {
        std::string names;
        for (int i = 0; i < 20; ++i)
            if (std::ranges::find(missing, i) == missing.end())
                names += std::to_string(i) + " ";
        return names;
    };
    RunFrames();
    TakeTrace();
    nappers[3]->Pause();
    nappers[17]->Pause();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), allBut({3, 17}) + allBut({3, 17}));
    // Back into a place that another left, beside others leaving and one that is destroyed in the frame.
    nappers[3]->Resume();
    nappers[0]->Pause();
    nappers[12]->Pause();
    Destroy(nappers[9]->Object());
    RunFrames();
    // 9 is still noted because its destruction waits for the end of this frame; 3 is back between
    // 2 and 4.
    EXPECT_EQ(TakeTrace(), allBut({0, 12, 17}));
    nappers[17]->Resume();
    nappers[12]->Resume();
    RunFrames(2);
    EXPECT_EQ(TakeTrace(), allBut({0, 9}) + allBut({0, 9}));
    // 0 was paused already while the others run; neither a repeated pause nor a repeated resume
    // may drop a name or note it twice.
    for (Napper* napper : {nappers[0], nappers[5], nappers[19]})
        napper->Pause(), napper->Resume();
    nappers[0]->Resume();
    RunFrames();
    EXPECT_EQ(TakeTrace(), allBut({9}));
}

TEST_F(LifecycleTest, NewcomersTickInExecutionOrderAmongTheMembersWhereverTheyGo) {
    const auto add = [](std::string name, int order) {
        NewObject().Add<Probe>(std::move(name), order).TracesFrames = true;
    };
    add("a", 0);
    add("b", 5);
    RunFrames();
    TakeTrace();
    // Before, between, beside an equal order and after the members, in one frame.
    for (const auto& [name, order] : {std::pair("c", 9), std::pair("d", -1), std::pair("e", 5), std::pair("f", 3)})
        add(name, order);
    TakeTrace();
    RunFrames();
    // By order the members are d -1, a 0, f 3, b 5, e 5, c 9. The newcomer e goes behind b, which
    // was there first with the same order.
    EXPECT_EQ(TakeTrace(), "d.start f.start e.start c.start d.step a.step f.step b.step e.step c.step d.frame a.frame "
                           "f.frame b.frame e.frame c.frame d.late a.late f.late b.late e.late c.late ");
}

TEST_F(LifecycleTest, AHeldSceneReplacesTheOldOneOnlyWhenActivated) {
    Scenes::Register("Next", [](SceneObject& root) { root.AddChild("New").Add<Probe>("new"); });
    NewObject().Add<Probe>("old");
    const Ref<Probe> kept = NewObject().Add<Probe>("kept");
    Scenes::KeepAcrossScenes(kept->Object());
    Scenes::LoadHeld("Next");
    RunFrames(3);
    TakeTrace();
    Scenes::ActivateHeld();
    RunFrames();
    // The old scene ends in full before the new one wakes; kept notes nothing, as it outlives the
    // change.
    EXPECT_EQ(TakeTrace(), "old.off old.end new.wake new.on ");
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    NewObject().Add<Probe>("bad").EachFrame = [] { throw std::runtime_error("boom"); };
    bool ran = false;
    // Added after the one that throws, so it ticks later in the same walk.
    NewObject().Add<Probe>("good").EachFrame = [&] { ran = true; };
    RunFrames();
    EXPECT_TRUE(TakeError("boom") && ran);
}

TEST_F(LifecycleTest, AClonePointsIntoItselfAndLeavesOutWhatDidNotOptIn) {
    Probe& original = BuildPair(Scenes::Root());
    original.Stranger = NewObject();
    original.Object().Add<Component>();
    SceneObject& copy = Clone(original.Object());
    EXPECT_EQ(copy.Components().size(), 1u);
    EXPECT_EQ(copy.Get<Probe>()->Friend, copy.Child(0).Get<Probe>());
    EXPECT_EQ(copy.Get<Probe>()->Stranger, original.Stranger);
}

} // namespace
} // namespace Engine
