/*
 * Checks the order in which one application step runs its stages, which components hear of pause,
 * focus and quit, and how components are found by interface. Callbacks, routines, tweens and a
 * scene builder all append a word to one shared string, so a single comparison shows the whole
 * order.
 */
#include "engine/core/Input.h"
#include "engine/store/Store.h"
#include "engine/store/StoreDatabase.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

std::string trace;

void Note(std::string_view what) {
    trace += fmt::format("{} ", what);
}

// The text is held as a pointer across the wait, so it has to outlive it, as the literals passed
// here do.
Routine NoteAfter(Wait wait, const char* what) {
    co_await wait;
    Note(what);
}

struct IWitness {
    virtual ~IWitness() = default;
};

/// Notes every stage of the frame that reaches it.
class Witness : public Component, public IWitness {
    void OnWake() override {
        StartRoutine(NoteAfter(EndOfFrame(), "end-of-frame"));
        After(this, 0.f, [] { Note("tween"); });
        _move = MoveXTo(this, 1.f, 10.f);
    }

    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    // Tells whether tweens are cut off before or after OnDestroy: the move must still be alive
    // here.
    void OnDestroy() override { Note(_move.IsAlive() ? "destroy" : "destroy-without-tweens"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }

    Tween _move;
};

using FrameTest = EngineTest;

TEST_F(FrameTest, ItsStagesComeInOrderFromTheClickToTheCommit) {
    Scenes::Register("Next", [](SceneObject&) { Note("scene"), Store::SetInt("Arrived", 1); });
    Canvas::AddOverlay(Scenes::Root(), "Canvas").GetRect().AddRect("Button").Stretch().Add<Button>().ClickAction = [] {
        Note("click");
        SceneObject& object = NewObject().Add<Witness>().Object();
        Scenes::KeepAcrossScenes(object);
        // Destroyed in the very click that makes it, the object still passes through each stage,
        // as destruction waits for the frame's end.
        Destroy(object);
        Scenes::Load("Next");
    };
    Input::QueuePointerDown({10.f, 10.f});
    Input::QueuePointerUp({10.f, 10.f});
    // The click isn't handled here but in the Step below: the routine started in between is noted
    // after the witness's first frame.
    RunFrames();
    NewObject().Add<Component>().StartRoutine(NoteAfter(NextFrame(), "routine"));
    _application->Step(Time::PhysicsStep);

    EXPECT_EQ(trace, "click start physics frame routine tween late end-of-frame destroy scene ");
    // Read straight from the file: what the scene's builder stored was committed within the same
    // step.
    EXPECT_TRUE(
        StoreDatabase(_host.DataFolder() / "store.sqlite", StoreDatabase::Access::Read).ReadAll().contains("Arrived"));
}

TEST_F(FrameTest, PauseFocusAndQuitReachOnlyWhatHasBeenShown) {
    NewObject().Add<Witness>();
    SceneObject& hidden = NewObject();
    hidden.SetActive(false);
    hidden.Add<Witness>();

    for (const bool isAway : {true, false}) {
        _application->SetFocused(!isAway);
        _application->SetPaused(isAway);
    }
    _application->Quit();
    // The hidden component never woke, so each word appears once; no frame runs, so no stage is
    // noted either.
    EXPECT_EQ(trace, "blur pause focus resume quit ");
}

TEST_F(FrameTest, ComponentsAreFoundByInterfaceDepthFirstAndInAllScenes) {
    SceneObject& tree = NewObject();
    SceneObject& branch = tree.AddChild("Branch");
    IWitness* shallow = &tree.AddChild("Shallow").Add<Witness>();
    IWitness* deep = &branch.AddChild("Deep").Add<Witness>();
    EXPECT_EQ(tree.GetAllInChildren<IWitness>(), (std::vector{deep, shallow}));

    branch.SetActive(false);
    Scenes::KeepAcrossScenes(tree);
    // Deep comes first in the tree but sits under the inactive branch, so the plain search passes
    // over it.
    EXPECT_EQ(Scenes::Find<IWitness>(), shallow);
    EXPECT_EQ(Scenes::Find<IWitness>(Search::IncludeInactive), deep);
}

} // namespace
} // namespace Engine
