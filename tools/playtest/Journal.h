#pragma once

#include "playtest/Failure.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Playtest {

/// What a game has logged, played and reported since its launch.
class Journal {
public:
    enum class Kind : char { Log, Error, Sound, Report };

    explicit Journal(std::vector<std::string> expectedErrors) : _expectedErrors(std::move(expectedErrors)) {}

    /// An error is added to the log as well.
    void Add(Kind kind, const std::string& text);
    const std::vector<std::string>& Of(Kind kind) const { return _entries.at(std::size_t(kind)); }
    void Clear();
    void FailOnUnexpectedError() const;

    /// Lets a game's process pass its entries on, so that they outlive it.
    std::function<void(Kind, const std::string&)> OnAdded;

private:
    bool IsExpected(const std::string& error) const;

    std::vector<std::string> _expectedErrors;
    std::array<std::vector<std::string>, 4> _entries;
    std::optional<std::string> _unexpectedError;
};

} // namespace Playtest
