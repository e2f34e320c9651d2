#pragma once

#include "engine/core/Host.h"
#include "engine/ui/PointerRouter.h"

namespace Engine {

/// The running engine. A host makes one, loads the first scene, and calls `Step` for every frame.
class Application {
public:
    /// Raised by `Quit`, after the components have been told.
    static inline Event<> Quitting;

    explicit Application(Host& host);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Destroys every object.
    ~Application();

    /// One frame, from input to the store's commit. Drawing is the host's next move.
    void Step(float realSeconds);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Tells the components that the end has come.
    void Quit();

private:
    void StepPhysics();

    PointerRouter _pointerRouter;
    float _unsteppedTime = 0.f;
};

} // namespace Engine
