#pragma once

#include "engine/core/Event.h"
#include "framework/localization/LocalizationData.h"

namespace Drune {

/// What `Localization` keeps of the selected sheet.
struct MountedSheet {
    std::vector<std::string> LanguageCodes;
    std::vector<std::string> TranslationKeys;
    LocalizationSet Set;
};

/// The way to the "LocData" asset and its sheets.
class LocalizationIO {
public:
    static inline Event<> sheetChanged;

    /// Loads the asset, and lets go of it when the application quits.
    static void Initialize();
    static void Dispose();

    /// Null when the game has none.
    static LocalizationData* Data();
    static bool HasData();
    static const LocalizationSheet* Sheet();
    /// Nothing without a selected sheet.
    static std::optional<MountedSheet> SetupSheet();

    /// -1 when no sheet has that name.
    static int SheetIndexOf(std::string_view name);
    static std::vector<std::string> GetSheetNames();
    /// An index without a sheet is ignored.
    static void SelectSheet(int index);

private:
    static inline LocalizationData* _data = nullptr;
};

} // namespace Drune
