#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// The commands of a script file.
struct Script {
    struct Line {
        int Number = 0;
        std::string Text;
    };

    /// "-" reads standard input.
    static Script Read(const std::string& path);

    /// The texts that an `expect log` or `until log` waits for. Errors that contain one are expected.
    std::vector<std::string> AwaitedLogTexts() const;

    std::string Name;
    std::vector<Line> Lines;
};

} // namespace Playtest
