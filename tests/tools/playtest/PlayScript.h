/*
 * Runs the playtest program inside the test process on a script written to a temporary file, and
 * returns its exit code and captured output.
 */
#pragma once

#include "engine/host/TemporaryFolder.h"
#include "playtest/Program.h"

#include <gtest/gtest.h>

#include <fstream>

namespace Playtest {

struct Outcome {
    int ExitCode;
    std::string Output;
    std::string Errors;
};

/// Runs playtest on the script, with those further arguments.
inline Outcome PlayScript(std::vector<Guide> guides, std::string_view script, std::vector<const char*> arguments = {}) {
    const Engine::TemporaryFolder folder;
    const std::string file = folder.Path() / "test.playtest";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the program reads it.
    std::ofstream(file) << script;
    arguments.insert(arguments.begin(), {"playtest", file.c_str()});
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exitCode = RunProgram(std::move(guides), int(arguments.size()), arguments.data());
    return {exitCode, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

} // namespace Playtest
