#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// The levels that a table may give a placeable.
struct QXPlaceableLevelRules {
    struct Bounds {
        int Min = 0;
        int Max = 0;
    };

    static Bounds GetBounds(QXPlaceableName name);
    static int Clamp(QXPlaceableName name, int level);
    static std::vector<int> ValidLevels(QXPlaceableName name);
};

/// The levels that the tables hold: those of the rules, but more for a tank, which is never in the bag.
std::vector<int> TableLevelsOf(QXPlaceableName name);

/// The names that a scripted summon may not hold.
struct QXPlaceableValidationRules {
    struct Entry {
        QXPlaceableName Name = QXPlaceableName::None;
        std::string Reason = "Not allowed in summons.";

        void Fields(Record& record) { record.Required("Name", Name)("Reason", Reason); }
    };

    bool NoneIsInvalid = true;
    std::vector<Entry> InvalidPlaceables;

    /// Why the name is refused; nothing when it is allowed.
    std::optional<std::string> Objection(QXPlaceableName name) const;
    void Fields(Record& record) { record("NoneIsInvalid", NoneIsInvalid)("InvalidPlaceables", InvalidPlaceables); }
};

/// The colours by which editing tools tell placeables apart.
struct QXPlaceableEditorColors {
    struct Entry {
        QXPlaceableName Name = QXPlaceableName::None;
        Engine::Color Color;

        void Fields(Record& record) { record.Required("Name", Name)("Color", Color); }
    };

    std::vector<Entry> Entries;

    void Fields(Record& record) { record("Entries", Entries); }
};

} // namespace Kitbag
