#pragma once

#include "framework/localization/LocalizationSet.h"

namespace Drune {

inline constexpr const char* DefaultLanguageCode = "EN";

struct LocalizationRow {
    std::string key;
    /// One for each of the sheet's languages.
    std::vector<std::string> translations;
};

/// A table with a column for each language and a row for each key.
struct LocalizationSheet {
    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;

    LocalizationSet GetLocalizationSet() const;
};

/// The asset that holds a game's sheets.
struct LocalizationData {
    static constexpr const char* AssetPath = "LocData";

    /// Negative means none.
    int selectedSheetIndex = -1;
    std::vector<LocalizationSheet> sheetVersions;

    /// Registers the asset with one sheet, selected: all the CSV files of a content folder.
    static void Register(std::string folder);

    /// An index past the end selects the last sheet.
    const LocalizationSheet* SelectedSheet() const;
};

} // namespace Drune
