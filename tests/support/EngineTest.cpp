/*
 * Runs the engine for tests by stepping it a fixed time per frame, so seconds here are frames and
 * not real time. Input is queued before the steps, and logged lines are kept on the host.
 */
#include "support/EngineTest.h"

#include "engine/core/Input.h"
#include "engine/host/ContentFolder.h"

#include <fstream>

namespace Engine {

// The test's own content folder is listed before the real one, and WriteContent writes there.
EngineTest::EngineTest()
    : _folder(_temporaryFolder.Path()),
      _host({.DataFolder = _folder / "data", .ContentFolders = {_folder / "content", RequireContentFolder()}}) {
    _application.emplace(_host);
}

EngineTest::~EngineTest() {
    // Ends the application first, so that errors logged while it shuts down count too.
    _application.reset();
    for (const LogLine& line : _host.Lines)
        if (line.Level == LogLevel::Error)
            ADD_FAILURE() << "Logged error: " << line.Text;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        _application->Step(Time::FrameStep);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / Time::FrameStep));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each frame, so one that already holds costs none.
    for (int frames = RoundToInt(seconds / Time::FrameStep); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

void EngineTest::Tap(Vec2 position) {
    Input::QueuePointerDown(position);
    Input::QueuePointerUp(position);
    RunFrames(2);
}

int EngineTest::CountLogged(std::string_view text) const {
    return int(
        std::ranges::count_if(_host.Lines, [text](const LogLine& line) { return line.Text.find(text) != text.npos; }));
}

bool EngineTest::TakeError(std::string_view text) {
    // Removes every matching error, so the destructor no longer sees it.
    return std::erase_if(_host.Lines, [text](const LogLine& line) {
               return line.Level == LogLevel::Error && line.Text.find(text) != text.npos;
           }) > 0;
}

void EngineTest::WriteContent(std::string_view path, std::string_view text) {
    const std::filesystem::path file = _folder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

} // namespace Engine
