/*
 * Drives the engine's shared systems through one frame after another. The constructor seeds the
 * random numbers and opens the store; Step then leads from input through physics, components and
 * animation to layout and the commit. The destructor unloads the scenes before it clears the
 * systems below them and closes the store last. Pausing and quitting tell the components first and
 * commit afterwards, so that what they store in answer is included.
 */
#include "engine/Application.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

Application::Application(Host& host) {
    Random::Seed(host.RandomSeed());
    Store::Open(host.DataFolder());
}

Application::~Application() {
    Scenes::UnloadAll();
    Routines::Clear();
    TweenRunner::Clear();
    Assets::Clear();
    Store::Close();
}

void Application::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Canvas::FitAllToScreen();
    _pointerRouter.Route();
    Lifecycle::RunStarts();
    StepPhysics();
    // Repeated for objects that the physics step brought in, so that they start before RunFrame.
    Lifecycle::RunStarts();
    Lifecycle::RunFrame();
    Routines::Resume();
    TweenRunner::Update();
    Animator::UpdateAll();
    Lifecycle::RunLateFrame();
    Layout::RebuildAll();
    Routines::ResumeAtEndOfFrame();
    Lifecycle::RunDestruction();
    Scenes::ApplyPendingChange();
    // What was destroyed leaves no gap, and a new scene is in order, before they are drawn.
    Layout::RebuildAll();
    Store::Commit();
}

void Application::StepPhysics() {
    // The remainder carries over: were the step 0.02 s, a frame of 0.05 s would run two steps,
    // keep 0.01 s and interpolate at 0.5.
    for (_unsteppedTime += Time::Delta(); _unsteppedTime >= Time::PhysicsStep; _unsteppedTime -= Time::PhysicsStep) {
        Lifecycle::RunPhysicsStep();
        Physics2D::Step(Time::PhysicsStep);
        Contacts::Step();
        Routines::ResumeAfterPhysicsStep();
    }
    Physics2D::Interpolate(_unsteppedTime / Time::PhysicsStep);
}

void Application::SetPaused(bool paused) {
    Lifecycle::NotifyPause(paused);
    Store::CommitNow();
}

void Application::SetFocused(bool focused) {
    if (!focused)
        Input::QueuePointerLost();
    Lifecycle::NotifyFocus(focused);
}

void Application::Quit() {
    Lifecycle::NotifyQuit();
    Guarded([] { Quitting.Raise(); });
    Store::CommitNow();
}

} // namespace Engine
