#pragma once

#include "engine/store/Store.h"
#include "playtest/Failure.h"

namespace Playtest {

/// The rest of a script's line, taken a word at a time. Whatever does not fit fails the script.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool NextIsQuoted() const { return _rest.starts_with('"'); }
    /// A bare word or a quoted text; `what` names it in the failure when there is none.
    std::string Take(std::string_view what);
    /// Takes the next word if it is this one, and bare.
    bool TakeIf(std::string_view keyword);
    double TakeSeconds();
    /// An integer, a float or a quoted text.
    Store::Value TakeValue();
    void ExpectEnd() const;

private:
    std::string TakeQuoted();
    void Skip(std::size_t count);

    std::string_view _rest;
};

// As a script would write them.
std::string Quoted(std::string_view text);
std::string Written(const Store::Value& value);

} // namespace Playtest
