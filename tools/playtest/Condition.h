#pragma once

#include "playtest/Stage.h"

namespace Playtest {

/// What `expect` and `until` ask about: `[no] scene|log|text|visible|sound|report "X"` or `[no] stored KEY [VALUE]`.
class Condition {
public:
    Condition(Stage& stage, Words& words);

    bool Holds() const;
    /// What there is instead, for a failure's message.
    std::string Seen() const;

private:
    struct Subject;

    bool IsStoredAsWanted() const;
    std::vector<std::string> Matches() const;

    Stage& _stage;
    bool _isNegated;
    /// Null for `stored`.
    const Subject* _subject = nullptr;
    std::string _wanted;
    std::optional<Store::Value> _value;
};

} // namespace Playtest
