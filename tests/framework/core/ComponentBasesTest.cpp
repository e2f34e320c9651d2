/*
 * Checks three component bases: a singleton tied to the scene, a pool and a state machine. Small
 * test types record what the bases call on them, and the tests compare that record as text, so the
 * order of calls matters as much as their number. Object removal takes effect when frames run,
 * which is why checks of dead references follow a run.
 */
#include "framework/core/PoolerBase.h"
#include "framework/core/SceneSingleton.h"
#include "framework/core/StateManager.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

using SingletonTest = EngineTest;
using PoolTest = EngineTest;

struct Keeper : SceneSingleton<Keeper> {
    // Grows over the whole program run and is not cleared, so an exact comparison needs that no
    // Keeper has woken earlier.
    static inline std::string Hooks;

    void SingletonAwakened() override { Hooks += "wake "; }
    void SingletonStarted() override { Hooks += "start "; }
    void SingletonDestroyed() override { Hooks += "end"; }
};

TEST_F(SingletonTest, IsMadeOnceTurnsCopiesAwayAndStaysDead) {
    // Must come before Instance(), which makes the singleton when there is none. The argument
    // false is used before there was one, true after its death.
    EXPECT_FALSE(Keeper::IsAlive(false));
    const Ref<Keeper> first = Keeper::Instance();
    EXPECT_EQ(first->Object().Name(), "__Keeper (Singleton)");
    const Ref<SceneObject> holder = NewObject();
    const Ref<Keeper> copy = holder->Add<Keeper>();
    RunFrames();
    // The surplus component is removed, but the object it was added to stays. It leaves no trace
    // in the hooks either.
    EXPECT_TRUE(holder && !copy);
    EXPECT_EQ(Keeper::Instance(), first);

    Destroy(first->Object());
    RunFrames();
    // Once destroyed, the singleton is not made anew on request.
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_FALSE(Keeper::IsAlive(true));
    EXPECT_EQ(Keeper::Hooks, "wake start end");
}

TEST_F(SingletonTest, FoundBeforeItWokeStillOutlivesItsScene) {
    Ref<Keeper> keeper;
    BuildTree([&] {
        keeper = NewObject().Add<Keeper>();
        // Asked for while the tree is still being built, it must return the keeper already there
        // and not make a second one.
        EXPECT_EQ(Keeper::Instance(), keeper);
    });
    Scenes::Register("Next", [](SceneObject&) {});
    Scenes::Load("Next");
    RunFrames();
    EXPECT_TRUE(keeper && Keeper::IsAwakened());
}

TEST_F(PoolTest, KeepsUpToItsMaximumAndHandsTheLatestOutFirst) {
    auto& pool = NewObject().Add<PoolerBase<Component>>();
    EXPECT_THROW(pool.Get(), std::logic_error);
    pool.InitPool([](SceneObject& parent) -> Component& { return parent.AddChild("Item").Add<Component>(); }, 1, 2,
                  true);
    // Three are handed out though the maximum is 2: the limit is on idle items kept, not on items
    // in use.
    const Ref<Component> items[] = {pool.Get(), pool.Get(), pool.Get()};
    // The first two are kept; the third finds the pool full and is destroyed.
    for (const Ref<Component>& item : items)
        pool.Release(item);
    // It is already idle, and a second release would let it be handed out twice.
    EXPECT_THROW(pool.Release(items[0]), std::logic_error);
    Destroy(items[0]->Object());
    RunFrames();
    EXPECT_FALSE(items[2]);
    EXPECT_FALSE(items[1]->Object().IsActive());
    EXPECT_EQ(&pool.Get(), items[1].Get());
    EXPECT_TRUE(items[1]->Object().IsActive());
    EXPECT_TRUE(pool.Get().IsRunning()) << "a new one takes the place of the one destroyed while idle";
}

// The values are letters, so a state can be cast straight into the trace.
enum class Id : char { A = 'A', B, C };

struct TracingState : BaseState<Id> {
    TracingState(Id id, std::string& trace) : Self(id), Trace(trace) {}

    Id GetStateID() const override { return Self; }
    void OnExitCustomActions() override { Trace += {'-', char(Self)}; }
    void OnFrame() override {
        // Counted before the check for being current, to show whether the machine calls idle
        // states at all.
        ++Frames;
        if (IsCurrent())
            Trace += {'f', char(Self)};
    }
    void OnEnterCustomActions() override {
        Trace += {'+', char(Self)};
        SeenOnEntry += char(StateManager().CurrentStateID());
        SeenOnEntry += IsCurrent() ? "!" : "";
        // Next is emptied before the transition starts, so entering this state again does not
        // trigger it a second time.
        if (Next)
            StateManager().SetTransition(*std::exchange(Next, std::nullopt));
    }

    Id Self;
    std::string& Trace;
    std::optional<Id> Next;
    /// What the machine called current at each entry, and "!" where this state called itself current.
    std::string SeenOnEntry;
    int Frames = 0;
};

TEST_F(EngineTest, ATransitionStartedWhileEnteringIsOverwritten) {
    std::string trace;
    auto& machine = NewObject().Add<StateManager<Id>>();
    for (Id id : {Id::A, Id::B, Id::C})
        machine._states.emplace_back(machine.Object().Add<TracingState>(id, trace))->_stateManager = machine;
    machine._states[1].As<TracingState>()->Next = Id::C;
    machine.SetInitialState(Id::A);
    machine.InitStateManager();
    machine.SetTransition(Id::B);
    EXPECT_EQ(machine.CurrentStateID(), Id::B);
    machine.SetTransition(Id::B);
    // B's entry starts the move to C while A is still current, so A is left twice. When C is in,
    // the outer transition finishes and makes B current after all. Moving from B to B then leaves
    // and enters it again.
    EXPECT_EQ(trace, "+A-A+B-A+C-B+B");
    EXPECT_EQ(machine._states[0].As<TracingState>()->SeenOnEntry, "A!") << "the first state is current on entry";
    // Two entries: at the first A was current, at the second B itself.
    EXPECT_EQ(machine._states[1].As<TracingState>()->SeenOnEntry, "AB!") << "the old state is current while entering";
    EXPECT_EQ(machine._states[2].As<TracingState>()->SeenOnEntry, "A");
    // C was entered and overwritten: only B acts, and the others are not even called.
    trace.clear();
    RunFrames(2);
    EXPECT_EQ(trace, "fBfB");
    std::string frames;
    for (const auto& state : machine._states)
        frames += std::to_string(state.As<TracingState>()->Frames);
    EXPECT_EQ(frames, "020");
    machine.SetTransition(Id::A);
    RunFrames();
    EXPECT_EQ(trace, "fBfB-B+AfA");
}

} // namespace

} // namespace Drune
