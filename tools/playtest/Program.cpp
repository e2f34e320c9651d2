/*
 * Turns the command line into a pretended device and a script, plays the one on the other, and
 * folds the outcome into an exit code of 0 or 1. The options are described, parsed into one
 * struct, and then handed to a Runner. A failing script line comes back from the Runner as false,
 * already reported, while bad options and other exceptions are reported here.
 */
#include "playtest/Program.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/host/ContentFolder.h"
#include "engine/host/Heaps.h"
#include "engine/host/TemporaryFolder.h"
#include "playtest/Runner.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace Playtest {

namespace {

struct Options {
    std::string Data;
    std::vector<std::string> Content;
    std::uint64_t Seed = 1;
    std::string Size = "540x960";
    std::string Script;
};

void Describe(CLI::App& program, Options& options) {
    program.add_option("--data", options.Data, "The user's data folder (default: a fresh temporary one)")
        ->type_name("DIR");
    // One folder for each --content, so that the SCRIPT after it is not swallowed as another
    // folder.
    program.add_option("--content", options.Content, "A folder whose files are laid over content/")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    program.add_option("--seed", options.Seed, "The random seed")->type_name("N")->capture_default_str();
    program.add_option("--size", options.Size, "The screen in pixels")->type_name("WxH")->capture_default_str();
    program.add_option("SCRIPT", options.Script, "The script, or - for standard input")->required();
}

Vec2i ParseSize(const std::string& text) {
    constexpr int LongestSide = 8192;
    const std::vector<std::string> sides = Split(text, "x");
    const Vec2i size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // The count is checked too, because "540" alone has the same front and back. An unreadable or
    // zero side is 0, which the clamp moves to 1, so the comparison fails; 9000 fails likewise
    // against 8192.
    if (sides.size() != 2 || size != glm::clamp(size, 1, LongestSide))
        Fail("--size takes WxH, such as 540x960, not {}", Quoted(text));
    return size;
}

bool Play(std::vector<Guide> guides, const Options& options) {
    // Declared before the runner so that the temporary folder outlives the play. It stays empty
    // when --data names a folder.
    std::optional<TemporaryFolder> freshData;
    HeadlessDevice device{.Seed = options.Seed, .ScreenSize = ParseSize(options.Size)};
    device.DataFolder = options.Data.empty() ? freshData.emplace().Path() : std::filesystem::path(options.Data);
    // Reversed, so "--content a --content b" gives b, a, and then the game's own folder, which
    // they are laid over.
    device.ContentFolders.assign(options.Content.rbegin(), options.Content.rend());
    device.ContentFolders.push_back(RequireContentFolder());
    return Runner(std::move(guides), device, Script::Read(options.Script)).Play();
}

} // namespace

int RunProgram(std::vector<Guide> guides, int argumentCount, const char* const* arguments) {
    // A write beyond the file size limit then fails with an error instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // As the game's own window does, so that the peak memory measured is the game's.
    Engine::KeepHeapsSmall();
    CLI::App program("Plays the game by touch, without a window. The commands are listed in docs/testing.md.");
    Options options;
    Describe(program, options);
    try {
        program.parse(argumentCount, arguments);
        return Play(std::move(guides), options) ? 0 : 1;
    } catch (const CLI::ParseError& error) {
        // This handler must precede the one for std::exception, from which ParseError derives.
        // Asking for help also arrives here, and exits with 0.
        return program.exit(error) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 1;
    }
}

} // namespace Playtest
