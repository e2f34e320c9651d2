/*
 * Holds the data of the publisher's reports as plain structs that callers fill in and pass on.
 * Each report lists its named fields for a record, while a context value transfers itself as a
 * single unnamed value. The contexts let a game add entries of its own without a change to the
 * structs.
 */
#pragma once

#include "engine/core/Record.h"

#include <variant>

namespace Publisher {
using namespace Engine;

/// One value of a report's context.
struct ReportValue : std::variant<int, float, bool, std::string> {
    using variant::variant;

    // Works on whichever alternative is held; a value made without an argument holds the integer
    // 0.
    void Transfer(Record& record);
};

using ReportContext = OrderedMap<std::string, ReportValue>;

struct GameStartedReport {
    std::string Level;
    int Ordinal = 0;
    int Loop = 0;
    std::string LevelDefinitionId;
    std::string GameMode;
    ReportContext Context;

    void Fields(Record& record);
};

struct GameFinishedReport {
    std::string Level;
    bool Won = false;
    float Score = 0.f;
    std::string LevelDefinitionId;
    std::string EndReason;
    int SoftCurrencyUsed = 0;
    int HardCurrencyUsed = 0;
    ReportContext Context;

    void Fields(Record& record);
};

enum class ItemKind { SoftCurrency, HardCurrency };
// These names are what an item transaction records, so renaming an enumerator changes the reports.
ENUM_NAMES(ItemKind, SoftCurrency, HardCurrency)

enum class TransactionDirection { Earned, Spent };
ENUM_NAMES(TransactionDirection, Earned, Spent)

struct ItemTransactionReport {
    std::string Item;
    ItemKind Kind = ItemKind::HardCurrency;
    // Wider than the balance below, which is a plain int.
    std::int64_t Units = 0;
    TransactionDirection Direction = TransactionDirection::Earned;
    std::string Level;
    std::string CurrencyUsed;
    std::string LocalCurrency;
    int Balance = 0;
    std::string Placement;
    std::string PlacementId;

    void Fields(Record& record);
};

} // namespace Publisher
