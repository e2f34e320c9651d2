/*
 * Lists the fields of each report under the names they are recorded by. The same record object
 * runs through the chained calls, so their order is the order of the fields.
 */
#include "publisher/Reports.h"

namespace Publisher {

void ReportValue::Transfer(Record& record) {
    // The cast gives the visitor the plain variant. The held value is passed by reference, and its
    // type picks the overload.
    std::visit([&record](auto& value) { record.Value(value); }, static_cast<variant&>(*this));
}

void GameStartedReport::Fields(Record& record) {
    record("Level", Level)("Ordinal", Ordinal)("Loop", Loop)("LevelDefinitionId", LevelDefinitionId);
    record("GameMode", GameMode)("Context", Context);
}

void GameFinishedReport::Fields(Record& record) {
    record("Level", Level)("Won", Won)("Score", Score)("LevelDefinitionId", LevelDefinitionId)("EndReason", EndReason);
    record("SoftCurrencyUsed", SoftCurrencyUsed)("HardCurrencyUsed", HardCurrencyUsed)("Context", Context);
}

void ItemTransactionReport::Fields(Record& record) {
    // Enums are recorded as their names, so a spent amount reads "Spent" and not 1.
    std::string kind = NameOf(Kind);
    std::string direction = NameOf(Direction);
    record("Item", Item)("Kind", kind)("Units", Units)("Direction", direction)("Level", Level);
    record("CurrencyUsed", CurrencyUsed)("LocalCurrency", LocalCurrency)("Balance", Balance);
    record("Placement", Placement)("PlacementId", PlacementId);
}

} // namespace Publisher
