#pragma once

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/TemporaryFolder.h"

namespace Engine {

/// A running engine for tools and benchmarks: headless, with the real content, an empty scene and a fresh data folder.
struct HeadlessGame {
    void Step() { App.Step(Time::FrameStep); }

    TemporaryFolder Data;
    HeadlessHost Host{{.DataFolder = Data.Path(), .ContentFolders = {RequireContentFolder()}}};
    Application App{Host};
};

} // namespace Engine
