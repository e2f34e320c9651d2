#pragma once

#include "engine/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/TemporaryFolder.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

namespace Engine {

/// A running engine on the headless host, with an empty scene and a fresh data folder. A logged error that the test
/// does not claim through `TakeError` fails it. Run tests through CTest, which gives each a process of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    static SceneObject& NewObject(std::string name = "Object") { return Scenes::Root().AddChild(std::move(name)); }

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60.f);
    /// A press and a release at that pixel, with their frames.
    void Tap(Vec2 position);

    /// How many log lines contain the text.
    int CountLogged(std::string_view text) const;
    /// Whether an error containing the text was logged; such errors are then forgiven.
    bool TakeError(std::string_view text);
    /// Lays a file over the content folder.
    void WriteContent(std::string_view path, std::string_view text);

    TemporaryFolder _temporaryFolder;
    std::filesystem::path _folder;
    HeadlessHost _host;
    std::optional<Application> _application;
};

} // namespace Engine
