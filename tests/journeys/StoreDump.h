#pragma once

#include <map>
#include <sstream>
#include <string>

namespace Playtest {

/// The store as `dump store` prints it: a line "key = value" for each key.
using StoreDump = std::map<std::string, std::string>;

inline StoreDump ReadStore(const std::string& output) {
    StoreDump store;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t equals = line.find(" = "); equals != std::string::npos)
            store[line.substr(0, equals)] = line.substr(equals + 3);
    return store;
}

/// 0 for a key that is not there.
inline int IntegerOf(const StoreDump& store, const std::string& key) {
    const auto found = store.find(key);
    return found == store.end() ? 0 : std::stoi(found->second);
}

} // namespace Playtest
