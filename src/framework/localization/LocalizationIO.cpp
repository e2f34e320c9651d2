/*
 * Finds the localization asset on first use, caches the pointer and copies the selected sheet into
 * a form ready for lookups. Selecting another sheet raises an event so that the copy can be
 * rebuilt. Without an asset the queries report nothing found.
 */
#include "framework/localization/LocalizationIO.h"

#include "engine/Application.h"
#include "engine/assets/Assets.h"

namespace Drune {

void LocalizationIO::Initialize() {
    Data();
    Application::Quitting.Subscribe(nullptr, Dispose);
}

void LocalizationIO::Dispose() {
    _data = nullptr;
}

LocalizationData* LocalizationIO::Data() {
    // A failed search is not remembered, so the next call searches again.
    if (!_data)
        _data = Assets::Find<LocalizationData>(LocalizationData::AssetPath);
    return _data;
}

bool LocalizationIO::HasData() {
    return Data() && !Data()->sheetVersions.empty();
}

const LocalizationSheet* LocalizationIO::Sheet() {
    return Data() ? Data()->SelectedSheet() : nullptr;
}

std::optional<MountedSheet> LocalizationIO::SetupSheet() {
    const LocalizationSheet* sheet = Sheet();
    if (!sheet)
        return std::nullopt;
    MountedSheet mounted{sheet->languageCodes, {}, sheet->GetLocalizationSet()};
    for (const LocalizationRow& row : sheet->translationRows)
        mounted.TranslationKeys.push_back(row.key);
    return mounted;
}

int LocalizationIO::SheetIndexOf(std::string_view name) {
    const std::vector<std::string> names = GetSheetNames();
    // Among sheets of the same name the first wins.
    const auto match = std::ranges::find(names, name);
    return match == names.end() ? -1 : int(match - names.begin());
}

std::vector<std::string> LocalizationIO::GetSheetNames() {
    std::vector<std::string> names;
    if (Data())
        for (const LocalizationSheet& sheet : Data()->sheetVersions)
            names.push_back(sheet.name);
    return names;
}

void LocalizationIO::SelectSheet(int index) {
    if (!Data() || index < 0 || index >= std::ssize(Data()->sheetVersions))
        return;
    // Set before the event, since `Localization::Mount` reads the selection when the event is
    // raised.
    Data()->selectedSheetIndex = index;
    sheetChanged.Raise();
}

} // namespace Drune
