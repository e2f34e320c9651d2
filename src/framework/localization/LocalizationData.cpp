/*
 * Turns sheets of rows into lookup tables by language and key, and picks which sheet is in use.
 */
#include "framework/localization/LocalizationData.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "framework/localization/SheetReader.h"

namespace Drune {

LocalizationSet LocalizationSheet::GetLocalizationSet() const {
    LocalizationSet set;
    for (std::size_t column = 0; column < languageCodes.size(); ++column) {
        // Codes are stored in upper case, so `en` and `EN` share one registry.
        LanguageRegistry& registry = set.languages[ToUpper(languageCodes[column])];
        // `at` throws when a row has fewer texts than the sheet has languages.
        for (const LocalizationRow& row : translationRows)
            registry.translations.emplace(row.key, row.translations.at(column));
    }
    return set;
}

void LocalizationData::Register(std::string folder) {
    Assets::Register<LocalizationData>(AssetPath, [folder = std::move(folder)] {
        return LocalizationData{0, {SheetReader::ReadFolder(folder)}};
    });
}

const LocalizationSheet* LocalizationData::SelectedSheet() const {
    if (selectedSheetIndex < 0 || sheetVersions.empty())
        return nullptr;
    // With two sheets, an index of 5 becomes 1.
    return &sheetVersions[std::min(std::size_t(selectedSheetIndex), sheetVersions.size() - 1)];
}

} // namespace Drune
