/*
 * Reads a script into trimmed lines that keep their numbers, dropping blank and comment lines. It
 * also looks ahead for the log texts the script waits for, which the stage needs before the first
 * line runs.
 */
#include "playtest/Script.h"

#include "engine/core/Strings.h"
#include "playtest/Words.h"

#include <fstream>
#include <iostream>

namespace Playtest {

namespace {

Script Parse(std::string name, std::istream& stream) {
    Script script{std::move(name)};
    int number = 1;
    // Dropped lines are counted too: a comment followed by "launch" gives a single line with the
    // number 2.
    for (std::string text; std::getline(stream, text); ++number)
        if (!Words(text).IsEmpty())
            script.Lines.push_back({number, std::string(Trim(text))});
    return script;
}

} // namespace

Script Script::Read(const std::string& path) {
    if (path == "-")
        return Parse("stdin", std::cin);
    std::ifstream file(path);
    // Opening a directory as a stream can succeed and then yield no lines, which would pass as an
    // empty script.
    if (!file || std::filesystem::is_directory(path))
        Fail("the script {} cannot be read", path);
    return Parse(path, file);
}

std::vector<std::string> Script::AwaitedLogTexts() const {
    std::vector<std::string> texts;
    for (const Line& line : Lines) {
        Words words(line.Text);
        try {
            if ((words.TakeIf("expect") || words.TakeIf("until")) && words.TakeIf("log"))
                texts.push_back(words.Take("TEXT"));
        } catch (const Failure&) {
            // A malformed line is reported when its turn comes.
        }
    }
    return texts;
}

} // namespace Playtest
