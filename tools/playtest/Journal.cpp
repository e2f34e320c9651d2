/*
 * Files entries by kind and remembers the first error that contains none of the expected texts.
 */
#include "playtest/Journal.h"

#include "engine/core/Strings.h"

namespace Playtest {

void Journal::Add(Kind kind, const std::string& text) {
    _entries.at(std::size_t(kind)).push_back(text);
    if (kind == Kind::Error) {
        _entries[std::size_t(Kind::Log)].push_back(text);
        if (!_unexpectedError && !IsExpected(text))
            _unexpectedError = text;
    }
    if (OnAdded)
        OnAdded(kind, text);
}

void Journal::Clear() {
    // The unexpected error is kept, so one from an earlier launch still fails a later check.
    _entries = {};
}

void Journal::FailOnUnexpectedError() const {
    if (_unexpectedError)
        Fail("the game logged an unexpected {}", *_unexpectedError);
}

bool Journal::IsExpected(const std::string& error) const {
    return std::ranges::any_of(_expectedErrors, [&](const std::string& text) { return Contains(error, text); });
}

} // namespace Playtest
